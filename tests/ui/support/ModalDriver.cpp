/*
 * Polls every 5 ms from the event loop that exec() runs, so a test can queue its answers before
 * making the blocking call.
 */
#include "ui/support/ModalDriver.h"

#include <QApplication>
#include <QDialog>

namespace vexa::test {

ModalDriver::ModalDriver() {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &ModalDriver::Poll);
  timer_.start();
}

void ModalDriver::Accept() {
  Next([](QDialog& d) { d.accept(); });
}

void ModalDriver::Reject() {
  Next([](QDialog& d) { d.reject(); });
}

void ModalDriver::ThenAccept(std::function<void(QDialog&)> change) {
  Next([change = std::move(change)](QDialog& d) {
    change(d);
    d.accept();
  });
}

void ModalDriver::Poll() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!dialog || !dialog->isVisible()) return;
  seen.append(dialog->objectName());
  if (actions_.empty()) {
    ++unexpected;
    dialog->reject();
    return;
  }
  Action action = std::move(actions_.front());
  actions_.pop_front();
  action(*dialog);
  // An action that leaves its dialog open has it rejected here, so that exec() returns and the
  // test goes on.
  if (dialog->isVisible()) dialog->reject();
}

}  // namespace vexa::test
