// Formatting the drilling list of a layout.
#include "export/drilling_list.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "engine/compartments.h"
#include "engine/u_tubes.h"
#include "export/safe_file_writer.h"
#include "export/shortest_number.h"

namespace ruvo {
namespace {

void AppendInt(std::string& out, long long value) {
  char buffer[24];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

}  // namespace

std::vector<int> DrillingOrder(const LayoutResult& result) {
  std::vector<int> order(static_cast<size_t>(result.tubeCount));
  std::iota(order.begin(), order.end(), 1);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const CircleRecord& ta = result.Tube(a);
    const CircleRecord& tb = result.Tube(b);
    if (ta.y != tb.y) return ta.y > tb.y;
    return ta.x < tb.x;
  });
  return order;
}

std::string FormatDrillingList(const LayoutResult& result) {
  const std::vector<int> order = DrillingOrder(result);
  const std::vector<int> passes = TubeCompartments(result);
  const bool uTube = result.request.uTube;
  const std::vector<int> uTubes = UTubeNumbers(result, order);
  std::string out;
  out.reserve(32 + order.size() * 48);
  out += !uTube ? "no,x,y,row,col,pass\r\n" : "no,x,y,row,col,pass,utube\r\n";
  int row = 0;
  int col = 0;
  double rowY = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    const int k = order[i];
    const CircleRecord& tube = result.Tube(k);
    if (i == 0 || tube.y != rowY) {
      ++row;
      col = 0;
      rowY = tube.y;
    }
    ++col;
    AppendInt(out, static_cast<long long>(i) + 1);
    out += ',';
    AppendShortest(out, tube.x);
    out += ',';
    AppendShortest(out, tube.y);
    out += ',';
    AppendInt(out, row);
    out += ',';
    AppendInt(out, col);
    out += ',';
    AppendInt(out, passes.at(static_cast<size_t>(k) - 1));
    if (uTube) {
      out += ',';
      AppendInt(out, uTubes[static_cast<size_t>(k) - 1]);
    }
    out += "\r\n";
  }
  return out;
}

void WriteDrillingList(const std::string& path, const LayoutResult& result) {
  WriteFileReplacing(path, FormatDrillingList(result));
}

}  // namespace ruvo
