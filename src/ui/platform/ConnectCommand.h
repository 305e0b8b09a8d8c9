#pragma once
// The command boundary of the controls. Every signal that starts work on the
// league is connected through ConnectCommand: its handler runs under
// RunCommand, so an error it throws ends in the run-time error box with the
// normal pointer back, and never reaches Qt's event loop. Wiring that stays
// inside Qt (OK to accept, a widget's own signals) is connected directly.

#include <QObject>
#include <QWidget>
#include <type_traits>
#include <utility>

#include "ui/platform/Dialogs.h"

namespace vexa::ui {

namespace detail {

// The slot takes the parameters the handler takes, so Qt hands it as many of
// the signal's arguments as it would hand the handler connected directly.
template <typename Sender, typename Signal, typename Call, typename Class, typename Result, typename... Args>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, QWidget* form, Call call,
                                       Result (Class::*)(Args...) const) {
  return QObject::connect(sender, signal, form, [form, call = std::move(call)](Args... args) {
    RunCommand([&] { call(args...); }, form);
  });
}

}  // namespace detail

// Connects `signal` of `sender` to `handler`, a callable (a lambda, a
// std::function) that takes the signal's first arguments or none, run as a
// command of `form`: the form is the parent of the error box, and the
// connection ends with it.
template <typename Sender, typename Signal, typename Form, typename Handler>
QMetaObject::Connection ConnectCommand(Sender* sender, Signal signal, Form* form, Handler handler) {
  static_assert(!std::is_member_function_pointer_v<Handler>,
                "a member function of the form takes the overload below");
  return detail::ConnectGuarded(sender, signal, static_cast<QWidget*>(form), std::move(handler),
                                &Handler::operator());
}

// The same for a handler that is a member function of the form.
template <typename Sender, typename Signal, typename Form, typename Class, typename Result, typename... Args>
QMetaObject::Connection ConnectCommand(Sender* sender, Signal signal, Form* form,
                                       Result (Class::*handler)(Args...)) {
  static_assert(std::is_base_of_v<Class, Form>);
  return ConnectCommand(sender, signal, form, [form, handler](Args... args) { (form->*handler)(args...); });
}

}  // namespace vexa::ui
