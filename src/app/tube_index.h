// The tubes of a layout row by row from the top, left to right within a row, with their numbers in
// the drilling list's order and the queries a zoomed view needs: the tubes inside a box and the tube
// nearest a point. Plain C++.
#pragma once

#include <vector>

#include "engine/layout_result.h"
#include "built/drilling_order.h"

namespace ruvo::app {

class TubeIndex {
 public:
  struct Row {
    double y = 0;   // mm
    int first = 0;  // position (0-based) of its leftmost tube
    int count = 0;
  };
  // A tube's hole number in the drilling order, its row from the top and column from the left; all
  // 1-based, as the drilling list gives them.
  struct Place {
    int number = 0;
    int row = 0;
    int column = 0;
  };

  // Positions run row by row, left to right, whatever `path`; the numbers follow `path`.
  TubeIndex() = default;
  explicit TubeIndex(const LayoutResult& result, DrillingPath path = DrillingPath::Rows);

  int size() const { return static_cast<int>(tube_.size()); }
  const std::vector<Row>& rows() const { return rows_; }
  // Tube k (1 ... tubeCount) of the layout's table at position p (0-based), its hole number (its
  // place in the drilling order, 1-based) and its centre.
  int TubeAt(int p) const { return tube_[static_cast<size_t>(p)]; }
  int NumberAt(int p) const;
  double XAt(int p) const { return x_[static_cast<size_t>(p)]; }
  double YAt(int p) const { return rows_[static_cast<size_t>(rowOf_[static_cast<size_t>(p)])].y; }
  Place PlaceOf(int k) const;

  // Calls visit(p) for every position whose centre lies in the box (mm, y up), row by row
  // from the top.
  template <typename Visit>
  void ForEachIn(double xMin, double xMax, double yMin, double yMax, Visit&& visit) const {
    for (int row = FirstRowAtOrBelow(yMax); row < static_cast<int>(rows_.size()); ++row) {
      const Row& r = rows_[static_cast<size_t>(row)];
      if (r.y < yMin) break;
      for (int p = FirstInRowFrom(r, xMin), end = r.first + r.count; p < end && x_[static_cast<size_t>(p)] <= xMax; ++p) {
        visit(p);
      }
    }
  }

  // The tube k whose centre is nearest (x, y) in mm and no farther than `reach` mm; 0 if none.
  int TubeNear(double x, double y, double reach) const;

 private:
  int FirstRowAtOrBelow(double y) const;
  int FirstInRowFrom(const Row& row, double x) const;

  DrillingPath path_ = DrillingPath::Rows;
  std::vector<Row> rows_;      // top to bottom
  std::vector<int> tube_;      // by position: tube k
  std::vector<double> x_;      // by position: centre x, mm
  std::vector<int> rowOf_;     // by position: index into rows_
  std::vector<int> position_;  // by tube k - 1: its position
};

}  // namespace ruvo::app
