// The inputs of the design aids in words.
#include "app/inputs_text.h"

#include <QStringList>

#include "app/pass_balance_block.h"
#include "base/number_text.h"
#include "base/user_error.h"

namespace ruvo::app {
namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QString Number(double value, char decimalSeparator) {
  return QString::fromStdString(FormatNumber(value, decimalSeparator));
}

}  // namespace

QString InputsText(const RequestTexts& in, char decimalSeparator) {
  auto typed = [](const std::string& text) { return QString::fromStdString(text).trimmed(); };
  auto clearance = [&](const std::string& text) {
    try {
      if (ClearanceFromText(text, decimalSeparator) == 0) return QStringLiteral("GB 151");
    } catch (const UserError&) {
    }
    return typed(text);
  };
  QStringList parts{
      Text(in.headType == 1 ? "固定管板" : "浮头"),
      Text("换热管外径 ") + typed(in.d0),
      Text("管心距 ") + typed(in.Pt),
      Text("壳内园-限定园间距 ") + clearance(in.ss),
      Text("管表面-分程板间距 ") + clearance(in.bs),
      Text(in.pattern == 1 ? "正方形" : "正三角形"),
      Text(in.rotated ? "转角" : "不转角"),
  };
  if (in.shiftColumns) parts << Text("列跨中");
  if (in.partitionOffset != 0) parts << Text("12 管程") + PartitionOffsetText(in.partitionOffset, decimalSeparator);
  if (in.exactLimit) parts << Text("精确限定圆");
  if (in.uTube) {
    const QString radius = typed(in.bendRadius);
    parts << Text("U形管 弯管半径 ") + (radius.isEmpty() || radius == Text("[默认]") ? Text("按 GB 151") : radius);
  }
  return Text("计算所用输入：") + parts.join(Text("，"));
}

QString ComponentsText(const TubeSheetComponents& c, char decimalSeparator) {
  QStringList parts;
  if (c.tieRods) {
    parts << (c.tieRods->count > 0 ? Text("拉杆 %1 根").arg(c.tieRods->count) : Text("拉杆（按 GB 151）"));
  }
  if (c.dummyTubes) {
    parts << (c.dummyTubes->pitches > 0 ? Text("挡管（每 %1 个管心距）").arg(c.dummyTubes->pitches)
                                        : Text("挡管（间距按标准）"));
  }
  if (c.impingement) {
    parts << Text("防冲板（%1接管内径 %2 mm）")
                 .arg(Text(c.impingement->side == NozzleSide::Top ? "顶部" : "底部"),
                      Number(c.impingement->nozzle, decimalSeparator));
  }
  if (c.baffles) {
    parts << Text("折流板（缺口 %1 %，%2）")
                 .arg(Number(c.baffles->cutPercent, decimalSeparator),
                      Text(c.baffles->orientation == BaffleCutOrientation::Horizontal ? "水平缺口" : "竖直缺口"));
  }
  if (c.sealingStrips) parts << Text("旁路挡板");
  return Text("管板构件：") + (parts.isEmpty() ? Text("无") : parts.join(Text("，")));
}

}  // namespace ruvo::app
