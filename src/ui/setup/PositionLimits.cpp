/*
 * Manages pairs of minimum and maximum spin boxes, one pair for each position and one for the
 * total, on a parent widget supplied by the caller. The constructor creates the boxes, Columns and
 * TotalLine lay them out, Load fills them and Store reads them back. When an edit would put a
 * minimum above its maximum, the other box of the pair is moved to match; Load bypasses this.
 * Pairs are indexed by the position code itself, the table of names by code - 1.
 */
#include "ui/setup/PositionLimits.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "engine/RunError.h"
#include "ui/widgets/FormControls.h"

namespace vexa::ui {
namespace {

// clang-format off
constexpr std::array<PositionInfo, kLastPosition> kPositions{{
    {1, "sfQB", "Quarterback", "Quarterback"},
    {2, "sfRB", "Running Back", "Running Back"},
    {3, "sfWR", "Wide Receiver", "Wide Reciever"},
    {4, "sfTE", "Tight End", "Tight End"},
    {5, "sfK", "Kicker", "Kicker"},
    {6, "sfOL", "Team Offense", "Team Offense"},
    {7, "sfHC", "Head Coach", "Head Coach"},
    {8, "sfST", "Special Teams", "Special Teams"},
    {9, "sfD", "Team Defense", "Team Defense"},
    {10, "sfDL", "Defensive Linemen", "Defensive Linemen"},
    {11, "sfLB", "Linebackers", "Linebacker"},
    {12, "sfDB", "Defensive Backs", "Defensive Back"},
}};
// clang-format on

constexpr std::array<int, 6> kLeftColumn{1, 2, 3, 4, 5, 7};
// The lists give the order on screen, and together they must name each code from 1 to 12 once, or
// a pair would have no place in the grid. They also need equal lengths, because Columns loops over
// both in one braced list, which takes a single type.
constexpr std::array<int, 6> kRightColumn{8, 9, 10, 11, 12, 6};

// This also fits the signed byte that Store casts to, which ends at 127.
constexpr int kMostOfAKind = 99;  // two digits

// The coupling runs once a field's edit is finished (focus leaves, Enter, a
// spinner step), not per keystroke: typing 16 over a maximum must not pull its
// minimum down to the 1 typed first.
void Couple(const LimitPair& pair) {
  QSpinBox* min = pair.min;
  QSpinBox* max = pair.max;
  min->setKeyboardTracking(false);
  max->setKeyboardTracking(false);
  // With a pair of 2 and 4, a minimum of 6 lifts the maximum to 6. That change fires the handler
  // below, which finds 6 not less than 6 and stops, so the two cannot loop.
  QObject::connect(min, &QSpinBox::valueChanged, max, [max](int value) {
    if (value > max->value()) max->setValue(value);
  });
  // With 2 and 4, a maximum of 1 brings the minimum down to 1. The box passed as context ends the
  // connection when it is deleted, so the captured pointer is not used after that.
  QObject::connect(max, &QSpinBox::valueChanged, min, [min](int value) {
    if (value < min->value()) min->setValue(value);
  });
}

LimitPair MakePair(const QString& minName, const QString& maxName, QWidget* parent) {
  LimitPair pair{MakeSpinBox(minName.toLatin1().constData(), 0, kMostOfAKind, parent),
                 MakeSpinBox(maxName.toLatin1().constData(), 0, kMostOfAKind, parent)};
  Couple(pair);
  return pair;
}

// Blocking the signal keeps the coupling out of loading. Otherwise a stored pair of 5 and 3 would
// show as 3 and 3: the 5 would lift the maximum, then the 3 would pull the minimum down.
void SetQuietly(QSpinBox* box, int value) {
  const QSignalBlocker quiet(box);
  box->setValue(value);
}

}  // namespace

// The entry is found by its place, so the table must stay in code order: code 7 reads entry 6, the
// head coach.
const PositionInfo& Position(int code) {
  CheckRange(code, kFirstPosition, kLastPosition);
  return kPositions[static_cast<std::size_t>(code - 1)];
}

PositionLimitFields::PositionLimitFields(QWidget* parent, const char* totalMinName, const char* totalMaxName)
    : parent_(parent) {
  // Code 1 yields sfQBMin and sfQBMax in rows_[1]; slot 0 stays empty.
  for (const PositionInfo& p : kPositions) {
    const QString stem = QString::fromLatin1(p.stem);
    rows_[static_cast<std::size_t>(p.code)] =
        MakePair(stem + QStringLiteral("Min"), stem + QStringLiteral("Max"), parent);
  }
  total_ = MakePair(QString::fromLatin1(totalMinName), QString::fromLatin1(totalMaxName), parent);
}

LimitPair& PositionLimitFields::Row(int code) {
  CheckRange(code, kFirstPosition, kLastPosition);
  return rows_[static_cast<std::size_t>(code)];
}

void PositionLimitFields::SetRowEnabled(int code, bool enabled) {
  Row(code).min->setEnabled(enabled);
  Row(code).max->setEnabled(enabled);
}

// The caller's function supplies the widget in front of each pair and is called once for each
// position, down the left column and then the right.
QGridLayout* PositionLimitFields::Columns(const std::function<QWidget*(const PositionInfo&)>& leading) const {
  auto* grid = new QGridLayout;
  int column = 0;
  for (const auto& codes : {kLeftColumn, kRightColumn}) {
    grid->addWidget(new QLabel(QStringLiteral("Min"), parent_), 0, column + 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Max"), parent_), 0, column + 2, Qt::AlignCenter);
    int row = 1;
    for (int code : codes) {
      const LimitPair& pair = rows_[static_cast<std::size_t>(code)];
      grid->addWidget(leading(Position(code)), row, column);
      grid->addWidget(pair.min, row, column + 1);
      grid->addWidget(pair.max, row, column + 2);
      ++row;
    }
    // A block is three grid columns wide, so the second has its leading widgets in column 3 and
    // its boxes in 4 and 5.
    column += 3;
  }
  return grid;
}

QFrame* PositionLimitFields::TotalLine(const QString& caption) const {
  auto* frame = new QFrame(parent_);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  auto* line = new QHBoxLayout(frame);
  line->addWidget(new QLabel(caption, frame));
  line->addStretch();
  line->addWidget(new QLabel(QStringLiteral("Min:"), frame));
  // Adding the total's boxes to this layout makes them children of the frame, so a second call
  // would move them out of the first frame.
  line->addWidget(total_.min);
  line->addWidget(new QLabel(QStringLiteral("Max:"), frame));
  line->addWidget(total_.max);
  return frame;
}

void PositionLimitFields::Load(const PositionCounts& min, const PositionCounts& max, std::int8_t totalMin,
                               std::int8_t totalMax) {
  for (int code = kFirstPosition; code <= kLastPosition; ++code) SetQuietly(Row(code).min, min[code]);
  for (int code = kFirstPosition; code <= kLastPosition; ++code) SetQuietly(Row(code).max, max[code]);
  SetQuietly(total_.min, totalMin);
  SetQuietly(total_.max, totalMax);
}

void PositionLimitFields::Store(PositionCounts& min, PositionCounts& max, std::int8_t& totalMin,
                                std::int8_t& totalMax) const {
  // A value still being typed counts as finished.
  for (const LimitPair& pair : rows_) {
    // With keyboard tracking off, value() lags behind typed digits until they are committed.
    // Committing also runs the coupling: 3 typed over the maximum of a 5 and 8 pair makes both 3.
    // All boxes are therefore committed before the first one is read. The null tests skip the
    // empty slot 0.
    if (pair.min) pair.min->interpretText();
    if (pair.max) pair.max->interpretText();
  }
  total_.min->interpretText();
  total_.max->interpretText();
  for (int code = kFirstPosition; code <= kLastPosition; ++code) {
    const LimitPair& pair = rows_[static_cast<std::size_t>(code)];
    min[code] = static_cast<std::int8_t>(pair.min->value());
    max[code] = static_cast<std::int8_t>(pair.max->value());
  }
  totalMin = static_cast<std::int8_t>(total_.min->value());
  totalMax = static_cast<std::int8_t>(total_.max->value());
}

}  // namespace vexa::ui
