// The pass colours of the layout view: twelve that a reader tells apart, with normal sight and with
// each kind of dichromacy (simulated after Machado, Oliveira and Fernandes 2009, full severity), and
// light enough for the dark drilling numbers drawn on them.
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/layout_painter.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Sight {
  const char* name;
  Matrix simulation;  // on linear sRGB
};

constexpr Sight kSights[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protan", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deutan", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritan", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

constexpr double kPi = 3.14159265358979323846;

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Lab {
  double L, a, b;
};

// CIELAB (D65) of `colour` as `sight` sees it.
Lab LabOf(const QColor& colour, const Sight& sight) {
  const double in[3] = {Linear(colour.red()), Linear(colour.green()), Linear(colour.blue())};
  double rgb[3];
  for (int i = 0; i < 3; ++i) {
    const auto& row = sight.simulation[static_cast<size_t>(i)];
    rgb[i] = std::clamp(row[0] * in[0] + row[1] * in[1] + row[2] * in[2], 0.0, 1.0);
  }
  const double X = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
  const double Y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double Z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}

double Degrees(double radians) { return radians * 180 / kPi; }
double Radians(double degrees) { return degrees * kPi / 180; }

// The CIEDE2000 colour difference (Sharma, Wu and Dalal 2005).
double DeltaE2000(const Lab& x, const Lab& y) {
  auto pow7 = [](double v) { return std::pow(v, 7); };
  const double Cbar = (std::hypot(x.a, x.b) + std::hypot(y.a, y.b)) / 2;
  const double G = 0.5 * (1 - std::sqrt(pow7(Cbar) / (pow7(Cbar) + pow7(25))));
  const double a1 = (1 + G) * x.a, a2 = (1 + G) * y.a;
  const double C1 = std::hypot(a1, x.b), C2 = std::hypot(a2, y.b);
  auto hue = [](double b, double a) {
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = C1 == 0 ? 0 : hue(x.b, a1), h2 = C2 == 0 ? 0 : hue(y.b, a2);
  double dh = 0;
  if (C1 * C2 != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dL = y.L - x.L, dC = C2 - C1;
  const double dH = 2 * std::sqrt(C1 * C2) * std::sin(Radians(dh / 2));
  const double Lbar = (x.L + y.L) / 2, Cbarp = (C1 + C2) / 2;
  double hbar = h1 + h2;
  if (C1 * C2 != 0) {
    hbar = std::fabs(h1 - h2) <= 180 ? (h1 + h2) / 2 : (h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2);
  }
  const double T = 1 - 0.17 * std::cos(Radians(hbar - 30)) + 0.24 * std::cos(Radians(2 * hbar)) +
                   0.32 * std::cos(Radians(3 * hbar + 6)) - 0.20 * std::cos(Radians(4 * hbar - 63));
  const double dTheta = 30 * std::exp(-std::pow((hbar - 275) / 25, 2));
  const double RC = 2 * std::sqrt(pow7(Cbarp) / (pow7(Cbarp) + pow7(25)));
  const double SL = 1 + 0.015 * std::pow(Lbar - 50, 2) / std::sqrt(20 + std::pow(Lbar - 50, 2));
  const double SC = 1 + 0.045 * Cbarp, SH = 1 + 0.015 * Cbarp * T;
  const double RT = -std::sin(Radians(2 * dTheta)) * RC;
  return std::sqrt(std::pow(dL / SL, 2) + std::pow(dC / SC, 2) + std::pow(dH / SH, 2) + RT * (dC / SC) * (dH / SH));
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) + 0.0722 * Linear(colour.blue());
}

constexpr int kPasses = 12;

TEST(DeltaE2000, ReproducesThePublishedPairs) {
  // Pairs 1, 7 and 17 of Sharma, Wu and Dalal's test data.
  EXPECT_NEAR(DeltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
  EXPECT_NEAR(DeltaE2000({50, 0, 0}, {50, -1, 2}), 2.3669, 1e-4);
  EXPECT_NEAR(DeltaE2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
}

// Every two passes differ clearly (a CIEDE2000 distance of 7 and more; 1 is barely seen) in every
// sight; pass 1 and pass 11, once two blues, by far more.
TEST(PassColours, TwelveThatStayApartInEverySight) {
  for (const Sight& sight : kSights) {
    for (int i = 1; i <= kPasses; ++i) {
      for (int j = i + 1; j <= kPasses; ++j) {
        const double distance = DeltaE2000(LabOf(ruvo::app::PassFill(i), sight), LabOf(ruvo::app::PassFill(j), sight));
        EXPECT_GE(distance, 7) << sight.name << ": passes " << i << " and " << j;
      }
    }
  }
  EXPECT_GE(DeltaE2000(LabOf(ruvo::app::PassFill(1), kSights[0]), LabOf(ruvo::app::PassFill(11), kSights[0])), 20);
}

// The drilling numbers, near black, keep a contrast of 4.5 : 1 and more on every fill (WCAG's
// figure for text); the outlines are darker than the fills; no pass is the neutral white.
TEST(PassColours, LightUnderDarkNumbers) {
  const double number = Luminance(QColor(24, 24, 24));
  for (int pass = 1; pass <= kPasses; ++pass) {
    const QColor fill = ruvo::app::PassFill(pass);
    EXPECT_GE((Luminance(fill) + 0.05) / (number + 0.05), 4.5) << "pass " << pass;
    EXPECT_LT(Luminance(ruvo::app::PassOutline(pass)), Luminance(fill)) << "pass " << pass;
    EXPECT_NE(fill, ruvo::app::PassFill(0)) << "pass " << pass;
  }
}

}  // namespace
