// Computing tube-count tables.
#include "design/tube_table.h"

#include "base/messages.h"
#include "base/user_error.h"
#include "engine/arrangement.h"
#include "engine/layout.h"

namespace ruvo::design {
namespace {

LayoutRequest ReadCell(const TableSpec& plan, const std::string& Ds, const std::string& pass, bool centred) {
  RequestTexts texts = plan.inputs;
  texts.Ds = Ds;
  texts.pass = pass;
  texts.centred = centred;
  return ReadRequest(texts, plan.decimalSeparator, plan.standardBendRadius, plan.standardShellClearance);
}

// The centrings a cell is laid out in: one per axis set, or under All every one, in the order of
// preference among equal counts.
std::vector<Centring> CellCentrings(AxisModes axis, bool shiftColumns) {
  if (axis == AxisModes::All) return {{true, false}, {false, false}, {true, true}, {false, true}};
  std::vector<Centring> centrings;
  for (const bool centred : AxisChoices(axis)) centrings.push_back({centred, shiftColumns});
  return centrings;
}

// The centring as the engine reads it for `code`: a choice it ignores is left out.
Centring Effective(Centring centring, PassCode code) {
  return {centring.centred && AllowsCentredRow(code), centring.shiftedColumns && AllowsColumnShift(code)};
}

}  // namespace

std::vector<std::string> AllPassTexts() {
  std::vector<std::string> texts;
  for (const ArrangementInfo& info : Arrangements()) texts.emplace_back(info.text);
  return texts;
}

std::vector<bool> AxisChoices(AxisModes axis) {
  switch (axis) {
    case AxisModes::Centred:
    case AxisModes::All: return {true};
    case AxisModes::Straddled: return {false};
    case AxisModes::Both: break;
  }
  return {true, false};
}

std::string CentringName(Centring centring) {
  return std::string(centring.centred ? "centred" : "straddled") + (centring.shiftedColumns ? "+shifted" : "");
}

std::optional<TubeTable> ComputeTubeTable(const TableSpec& plan, const ParallelControl& control) {
  if (plan.DsTexts.empty()) throw UserError(messages::kSeriesEmpty);
  if (plan.passTexts.empty()) throw UserError(messages::kPassesEmpty);
  const std::vector<bool> axes = AxisChoices(plan.axis);

  // Each field of a request comes from one text alone, so the cell (row, pass) is the first row's
  // request of that pass with the row's shell diameter. Reading the first row across, then the first
  // column down, meets the error the first refused cell in row order would raise.
  std::vector<PassCode> codes;
  for (const std::string& pass : plan.passTexts) codes.push_back(ReadCell(plan, plan.DsTexts[0], pass, true).passCode);
  std::vector<LayoutRequest> rowRequests;
  for (const std::string& Ds : plan.DsTexts) rowRequests.push_back(ReadCell(plan, Ds, plan.passTexts[0], true));

  TubeTable table;
  table.passTexts = plan.passTexts;
  table.axis = plan.axis;
  const std::vector<Centring> centrings = CellCentrings(plan.axis, plan.inputs.shiftColumns);
  std::vector<LayoutRequest> jobs;  // the distinct layouts
  // job[(r * passes + p) * centrings + c]: the job whose count cell (r, p) has in centring c; a centring
  // the arrangement reads as an earlier one shares that one's job.
  std::vector<size_t> jobOf;
  for (size_t r = 0; r < rowRequests.size(); ++r) {
    const double Ds = rowRequests[r].Ds;
    CountFrame(plan.mode, Ds);  // refuses a row unfit for the exact count before any layout
    table.rows.push_back({plan.DsTexts[r], Ds,
                          std::vector<std::vector<TableCell>>(axes.size(), std::vector<TableCell>(codes.size())), {}});
    for (size_t p = 0; p < codes.size(); ++p) {
      for (size_t c = 0; c < centrings.size(); ++c) {
        const Centring effective = Effective(centrings[c], codes[p]);
        size_t same = c;
        for (size_t earlier = 0; earlier < c; ++earlier) {
          if (Effective(centrings[earlier], codes[p]) == effective) {
            same = earlier;
            break;
          }
        }
        if (same < c) {
          jobOf.push_back(jobOf[jobOf.size() - (c - same)]);
          continue;
        }
        LayoutRequest request = rowRequests[r];
        request.passCode = codes[p];
        request.centred = centrings[c].centred;
        request.shiftColumns = centrings[c].shiftedColumns;
        jobOf.push_back(jobs.size());
        jobs.push_back(request);
      }
    }
  }

  std::vector<TableCell> results(jobs.size());
  const bool complete = ParallelFor(jobs.size(), plan.threads, [&](size_t i) {
    const LayoutRequest& request = jobs[i];
    try {
      results[i].tubeCount = LayOutForCount(request, plan.mode).tubeCount;
    } catch (const UserError& error) {
      results[i].error = error.what();
    }
  }, control);
  if (!complete) return std::nullopt;

  size_t next = 0;
  for (TableRow& row : table.rows) {
    for (size_t p = 0; p < codes.size(); ++p) {
      const size_t first = next;
      next += centrings.size();
      if (plan.axis != AxisModes::All) {
        for (size_t a = 0; a < centrings.size(); ++a) row.counts[a][p] = results[jobOf[first + a]];
        continue;
      }
      // The most tubes; the first centring among equals; a refused layout only when every one is.
      size_t best = 0;
      for (size_t c = 1; c < centrings.size(); ++c) {
        const TableCell& cell = results[jobOf[first + c]];
        const TableCell& top = results[jobOf[first + best]];
        if (cell.tubeCount && (!top.tubeCount || *cell.tubeCount > *top.tubeCount)) best = c;
      }
      row.counts[0][p] = results[jobOf[first + best]];
      row.winners.push_back(centrings[best]);
    }
  }
  table.layouts = jobs.size();
  return table;
}

}  // namespace ruvo::design
