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
  return ReadRequest(texts, plan.decimalSeparator);
}

// A cell to lay out, and where its count goes.
struct Job {
  LayoutRequest request;
  size_t row, axis, pass;
};

}  // namespace

std::vector<std::string> AllPassTexts() {
  std::vector<std::string> texts;
  for (const ArrangementInfo& info : Arrangements()) texts.emplace_back(info.text);
  return texts;
}

std::vector<bool> AxisChoices(AxisModes axis) {
  switch (axis) {
    case AxisModes::Centred: return {true};
    case AxisModes::Straddled: return {false};
    case AxisModes::Both: break;
  }
  return {true, false};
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
  std::vector<Job> jobs;
  for (size_t r = 0; r < rowRequests.size(); ++r) {
    const double Ds = rowRequests[r].Ds;
    CountFrame(plan.mode, Ds);  // refuses a row unfit for the exact count before any layout
    table.rows.push_back({plan.DsTexts[r], Ds, std::vector<std::vector<TableCell>>(axes.size(),
                                                                                   std::vector<TableCell>(codes.size()))});
    for (size_t p = 0; p < codes.size(); ++p) {
      for (size_t a = 0; a < axes.size(); ++a) {
        // The engine reads the axis choice only where a row may lie on the axis.
        if (a > 0 && !AllowsCentredRow(codes[p])) continue;
        LayoutRequest request = rowRequests[r];
        request.passCode = codes[p];
        request.centred = axes[a];
        jobs.push_back({request, r, a, p});
      }
    }
  }

  std::vector<TableCell> results(jobs.size());
  const bool complete = ParallelFor(jobs.size(), plan.threads, [&](size_t i) {
    const LayoutRequest& request = jobs[i].request;
    try {
      results[i].tubeCount = LayoutTubes(request, CountFrame(plan.mode, request.Ds), LayoutDetail::CountsOnly).tubeCount;
    } catch (const UserError& error) {
      results[i].error = error.what();
    }
  }, control);
  if (!complete) return std::nullopt;

  for (size_t i = 0; i < jobs.size(); ++i) {
    const Job& job = jobs[i];
    std::vector<std::vector<TableCell>>& counts = table.rows[job.row].counts;
    counts[job.axis][job.pass] = results[i];
    if (job.axis == 0) {
      for (size_t a = 1; a < axes.size(); ++a) {
        if (!AllowsCentredRow(job.request.passCode)) counts[a][job.pass] = results[i];
      }
    }
  }
  table.layouts = jobs.size();
  return table;
}

}  // namespace ruvo::design
