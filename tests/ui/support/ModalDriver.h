#pragma once
// Answers the modal windows that the code under test opens with exec(): each
// window that becomes modal gets the next queued action, which must close it.
// A window with no action left is rejected and counted, so no test hangs.

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QDialog;

namespace vexa::test {

class ModalDriver : public QObject {
 public:
  using Action = std::function<void(QDialog&)>;

  ModalDriver();

  void Next(Action action) { actions_.push_back(std::move(action)); }
  // Queues: press OK (accept).
  void Accept();
  // Queues: press Cancel (reject).
  void Reject();
  // Queues: do something to the window, then press OK.
  void ThenAccept(std::function<void(QDialog&)> change);

  // The object names of the modal windows handled, in order.
  QStringList seen;
  int unexpected = 0;
  std::size_t Pending() const { return actions_.size(); }

 private:
  void Poll();

  std::deque<Action> actions_;
  QTimer timer_;
};

}  // namespace vexa::test
