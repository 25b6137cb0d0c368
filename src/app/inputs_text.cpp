// The inputs of the design aids in words.
#include "app/inputs_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <string_view>

#include "app/pass_balance_block.h"
#include "base/number_text.h"
#include "base/user_error.h"

namespace ruvo::app {
namespace {

// A text of context "InputsText", translated.
QString Tr(const char* source) { return QCoreApplication::translate("InputsText", source); }

// Builds the QString from the view's pointer and explicit length, because a string_view need not
// end in a null character.
QString StandardText(standards::Standard standard) {
  const std::string_view name = standards::StandardName(standard);
  return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

// Formats through FormatNumber, so the window's decimal separator appears in the text.
QString Number(double value, char decimalSeparator) {
  return QString::fromStdString(FormatNumber(value, decimalSeparator));
}

}  // namespace

QString InputsText(const RequestTexts& in, char decimalSeparator, standards::Standard standard) {
  // Texts are trimmed, so stray spaces typed around a value do not reach the summary.
  auto typed = [](const std::string& text) { return QString::fromStdString(text).trimmed(); };
  // The rule set chosen gives ss; the pass lane stays GB 151's under either (ReadRequest).
  auto clearance = [&](const std::string& text, standards::Standard rules) {
    // A clearance that reads as 0 shows the rule set's name in place of the number, e.g. ss "0"
    // under a non-GB 151 standard gives that standard's name. A text that throws UserError is
    // shown as typed, so the summary never fails on an input it cannot read.
    try {
      if (ClearanceFromText(text, decimalSeparator) == 0) return StandardText(rules);
    } catch (const UserError&) {
    }
    return typed(text);
  };
  // The parts always appear in this order: head type, d0, Pt, ss, bs, pattern, rotation. headType
  // 1 and pattern 1 each pick the first label, and any other value picks the second.
  QStringList parts{
      in.headType == 1 ? Tr(QT_TRANSLATE_NOOP("InputsText", "固定管板")) : Tr(QT_TRANSLATE_NOOP("InputsText", "浮头")),
      Tr(QT_TRANSLATE_NOOP("InputsText", "换热管外径 %1")).arg(typed(in.d0)),
      Tr(QT_TRANSLATE_NOOP("InputsText", "管心距 %1")).arg(typed(in.Pt)),
      Tr(QT_TRANSLATE_NOOP("InputsText", "壳内园-限定园间距 %1")).arg(clearance(in.ss, standard)),
      Tr(QT_TRANSLATE_NOOP("InputsText", "管表面-分程板间距 %1")).arg(clearance(in.bs, standards::Standard::Gb151)),
      in.pattern == 1 ? Tr(QT_TRANSLATE_NOOP("InputsText", "正方形")) : Tr(QT_TRANSLATE_NOOP("InputsText", "正三角形")),
      in.rotated ? Tr(QT_TRANSLATE_NOOP("InputsText", "转角")) : Tr(QT_TRANSLATE_NOOP("InputsText", "不转角")),
  };
  if (in.shiftColumns) parts << Tr(QT_TRANSLATE_NOOP("InputsText", "列跨中"));
  // An offset of 0 leaves out the part altogether; any other value is formatted by
  // PartitionOffsetText with the same decimal separator.
  if (in.partitionOffset != 0) {
    parts << Tr(QT_TRANSLATE_NOOP("InputsText", "12 管程%1"))
                 .arg(PartitionOffsetText(in.partitionOffset, decimalSeparator));
  }
  if (in.exactLimit) parts << Tr(QT_TRANSLATE_NOOP("InputsText", "精确限定圆"));
  if (in.uTube) {
    const QString radius = typed(in.bendRadius);
    // A blank radius or the default marker text means the radius is left to the rule set, so that
    // standard's name is shown in place of a number.
    const bool standardRadius = radius.isEmpty() || radius == QString::fromUtf8("[默认]");
    const QString byStandard = standard == standards::Standard::Gb151
                                   ? Tr(QT_TRANSLATE_NOOP("InputsText", "按 GB 151"))
                                   : Tr(QT_TRANSLATE_NOOP("InputsText", "按 %1")).arg(StandardText(standard));
    parts << Tr(QT_TRANSLATE_NOOP("InputsText", "U形管 弯管半径 %1")).arg(standardRadius ? byStandard : radius);
  }
  // The separator is translated too, so a translation can choose its own punctuation between the
  // parts.
  return Tr(QT_TRANSLATE_NOOP("InputsText", "计算所用输入：%1"))
      .arg(parts.join(Tr(QT_TRANSLATE_NOOP("InputsText", "，"))));
}

QString ComponentsText(const TubeSheetComponents& c, char decimalSeparator, standards::Standard standard) {
  QStringList parts;
  if (c.tieRods) {
    const QString byStandard = standard == standards::Standard::Gb151
                                   ? Tr(QT_TRANSLATE_NOOP("InputsText", "拉杆（按 GB 151）"))
                                   : Tr(QT_TRANSLATE_NOOP("InputsText", "拉杆（按 %1）")).arg(StandardText(standard));
    // A positive count is shown as a number; zero or less means the count is left to the rule set,
    // named by `standard`.
    parts << (c.tieRods->count > 0 ? Tr(QT_TRANSLATE_NOOP("InputsText", "拉杆 %1 根")).arg(c.tieRods->count) : byStandard);
  }
  if (c.dummyTubes) {
    // pitches > 0 gives the spacing in pitches, otherwise the spacing is described as left to the
    // standard.
    parts << (c.dummyTubes->pitches > 0
                  ? Tr(QT_TRANSLATE_NOOP("InputsText", "挡管（每 %1 个管心距）")).arg(c.dummyTubes->pitches)
                  : Tr(QT_TRANSLATE_NOOP("InputsText", "挡管（间距按标准）")));
  }
  if (c.impingement) {
    const QString side = c.impingement->side == NozzleSide::Top ? Tr(QT_TRANSLATE_NOOP("InputsText", "顶部"))
                                                                : Tr(QT_TRANSLATE_NOOP("InputsText", "底部"));
    parts << Tr(QT_TRANSLATE_NOOP("InputsText", "防冲板（%1接管内径 %2 mm）"))
                 .arg(side, Number(c.impingement->nozzle, decimalSeparator));
  }
  if (c.baffles) {
    // Horizontal gets its own label, and any other orientation falls to the vertical one.
    const QString cut = c.baffles->orientation == BaffleCutOrientation::Horizontal
                            ? Tr(QT_TRANSLATE_NOOP("InputsText", "水平缺口"))
                            : Tr(QT_TRANSLATE_NOOP("InputsText", "竖直缺口"));
    parts << Tr(QT_TRANSLATE_NOOP("InputsText", "折流板（缺口 %1 %，%2）"))
                 .arg(Number(c.baffles->cutPercent, decimalSeparator), cut);
  }
  if (c.sealingStrips) parts << Tr(QT_TRANSLATE_NOOP("InputsText", "旁路挡板"));
  // With no component set, a single word stands in place of the list, so the heading never ends
  // bare.
  const QString listed = parts.isEmpty() ? Tr(QT_TRANSLATE_NOOP("InputsText", "无"))
                                         : parts.join(Tr(QT_TRANSLATE_NOOP("InputsText", "，")));
  return Tr(QT_TRANSLATE_NOOP("InputsText", "管板构件：%1")).arg(listed);
}

}  // namespace ruvo::app
