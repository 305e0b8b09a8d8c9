#pragma once
// The Min and Max fields per fantasy position (1..12) and for the total,
// shared by the positions and the starters dialogs. Each minimum is coupled
// to its maximum once an edit is finished (focus leaves the field, Enter, a
// spinner step): a minimum raised past its maximum drags the maximum up, a
// maximum lowered below its minimum drags the minimum down, so the field just
// changed keeps its value.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "engine/LeagueRecord.h"

class QFrame;
class QGridLayout;
class QSpinBox;
class QWidget;

namespace vexa::ui {

inline constexpr int kFirstPosition = 1;
inline constexpr int kLastPosition = 12;

// A position's component-name stem (sfQB, sfRB...) and its captions in the
// two dialogs.
struct PositionInfo {
  int code;
  const char* stem;
  const char* positionsCaption;
  const char* startersCaption;
};

// Position codes 1..12.
const PositionInfo& Position(int code);

struct LimitPair {
  QSpinBox* min = nullptr;
  QSpinBox* max = nullptr;
};

class PositionLimitFields {
 public:
  // Makes sfQBMin, sfQBMax ... and the total's pair under the given names,
  // each 0..99 with a spinner, already coupled.
  PositionLimitFields(QWidget* parent, const char* totalMinName, const char* totalMaxName);

  // The twelve positions in two columns headed "Min" and "Max" (QB, RB, WR,
  // TE, K, HC on the left; ST, team defense, DL, LB, DB, team offense on the
  // right), each row led by the widget that `leading` makes for it.
  QGridLayout* Columns(const std::function<QWidget*(const PositionInfo&)>& leading) const;
  // The framed line of the total: its caption, "Min:" and "Max:".
  QFrame* TotalLine(const QString& caption) const;

  LimitPair& Row(int code);
  LimitPair& Total() { return total_; }
  void SetRowEnabled(int code, bool enabled);

  // Fills the minimums, then the maximums, then the total, as stored: the
  // coupling does not run on filling, so a stored pair shows as it is.
  void Load(const PositionCounts& min, const PositionCounts& max, std::int8_t totalMin, std::int8_t totalMax);
  // Stores every position, disabled ones included, and the total; a value
  // still being typed is finished first.
  void Store(PositionCounts& min, PositionCounts& max, std::int8_t& totalMin, std::int8_t& totalMax) const;

 private:
  QWidget* parent_;
  std::array<LimitPair, kLastPosition + 1> rows_{};  // by code; 0 unused
  LimitPair total_;
};

}  // namespace vexa::ui
