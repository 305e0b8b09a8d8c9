#pragma once
// The standard head-to-head schedules of the schedule template file.

#include "engine/ScheduleTemplates.h"

namespace vexa::sampledata {

// Templates 1..7 for 4, 6, ..., 16 teams; templates 8..10 stay all zero.
//
// Each is a round robin repeated to fill the 21 weeks. The highest team of a
// template is the home team of its game every week, so that game comes last
// in the week: a league with one team fewer drops it and leaves that week's
// opponent a bye. Repeated meetings swap home and away, and a first meeting
// goes to the team that is shorter of home games.
ScheduleTemplateFile BuildScheduleTemplates();

}  // namespace vexa::sampledata
