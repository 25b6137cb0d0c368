// The position index against a search of every point: points on both sides of both axes (the cells'
// keys order a negative column after the positive ones), a dense grid whose cells are sorted by
// counting and a sparse one sorted otherwise.
#include "built/position_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace ruvo {
namespace {

TEST(PositionIndex, FindsWhatASearchOfEveryPointFinds) {
  const struct {
    const char* name;
    double low, high;  // mm: points in [low, high]^2
    int count;
  } cases[] = {{"dense, both signs", -200, 200, 4000}, {"sparse: more cells than points", -1e6, 1e6, 300},
               {"one quadrant", 0, 50, 500}, {"below zero only", -80, -5, 500}};
  std::mt19937 random(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::uniform_real_distribution<double> along(c.low, c.high);
    std::vector<CircleRecord> points;
    for (int i = 0; i < c.count; ++i) points.push_back({along(random), along(random), 1});
    const double cell = 10;
    const PositionIndex index(points, cell);
    for (int q = 0; q < 400; ++q) {
      const double x = along(random), y = along(random);
      std::set<int> near;
      index.ForEachNear(x, y, cell, [&](int i) { near.insert(i); });
      std::set<int> expected;
      int nearest = -1;
      double best = INFINITY;
      for (int i = 0; i < c.count; ++i) {
        const double d = std::hypot(points[static_cast<size_t>(i)].x - x, points[static_cast<size_t>(i)].y - y);
        if (d < cell) expected.insert(i);
        if (d <= cell && d < best) {
          best = d;
          nearest = i;
        }
      }
      EXPECT_EQ(near, expected);
      EXPECT_EQ(index.Find(x, y, cell), nearest);
    }
  }
}

}  // namespace
}  // namespace ruvo
