// The tube sheet's components panel.
#include "app/tube_sheet_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QStringList>

#include "built/bundle_figures.h"

namespace ruvo::app {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

constexpr int kDefaultNozzle = 200;  // mm, the bore offered first

// A component as its box says: kept as it is while checked (made from its defaults when new),
// none when not.
template <typename Request>
void Keep(bool checked, std::optional<Request>& request) {
  if (!checked) {
    request.reset();
  } else if (!request) {
    request.emplace();
  }
}

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

// The bundle's figures over the baffles asked for, a line each; nothing without them.
QString BundleFiguresText(const BuiltLayout& built) {
  if (!built.baffles.asked) return {};
  const BundleFigures f = BundleFiguresOf(built);
  QStringList lines;
  lines << Utf8("缺口间管数 %1，错流管比例 %2").arg(f.tubesBetweenCuts).arg(Number(f.crossFlowFraction, 3));
  lines << Utf8("缺口内管数 %1 / %2，管排数 %3 / %4").arg(f.windows[0].tubes).arg(f.windows[1].tubes).arg(f.windows[0].rows).arg(f.windows[1].rows);
  lines << Utf8("缺口间管排数 %1").arg(f.rowsBetweenCuts);
  lines << Utf8("管束外径 %1 mm，管束与壳体间隙 %2 mm").arg(Number(f.bundleDiameter, 1)).arg(Number(f.shellBundleGap, 1));
  if (f.baffleShellGap) lines << Utf8("折流板与壳体间隙 %1 mm").arg(Number(*f.baffleShellGap, 1));
  for (const PassLaneBypass& lane : f.passLanes) lines << Utf8("分程通道旁路宽 %1 mm").arg(Number(lane.width, 1));
  lines << Utf8("旁路挡板 %1 对").arg(f.sealingStripPairs);
  if (built.baffles.count) lines << Utf8("折流板 %1 块").arg(*built.baffles.count);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

TubeSheetPanel::TubeSheetPanel(HoleEditor* editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  setObjectName(QStringLiteral("TubeSheetPanel"));
  tieRods_ = new QCheckBox(Utf8("自动布置拉杆"));
  tieRods_->setObjectName(QStringLiteral("cbTieRods"));
  tieRods_->setToolTip(Utf8("按 GB 151 的直径和最少根数，在折流板缺口之间的区域边界上（管束外缘和缺口边）对称布置拉杆，"
                            "不进缺口，每块折流板至少支在 3 根上"));
  dummyTubes_ = new QCheckBox(Utf8("布置挡管"));
  dummyTubes_->setObjectName(QStringLiteral("cbDummyTubes"));
  dummyTubes_->setToolTip(Utf8("在顺着错流方向的分程通道中线上每 5 个管心距布置一根挡管，不进折流板缺口，"
                               "与各管孔的中心距不小于 d0 + 2 mm"));
  impingement_ = new QCheckBox(Utf8("防冲区"));
  impingement_->setObjectName(QStringLiteral("cbImpingement"));
  impingement_->setToolTip(Utf8("入口接管下的防冲板：边长为接管内径 + 50 mm，其下的管子去除"));
  nozzle_ = new QSpinBox;
  nozzle_->setObjectName(QStringLiteral("edNozzle"));
  nozzle_->setRange(10, 4000);
  nozzle_->setValue(kDefaultNozzle);
  nozzle_->setSuffix(QStringLiteral(" mm"));
  nozzle_->setToolTip(Utf8("入口接管内径"));
  side_ = new QComboBox;
  side_->setObjectName(QStringLiteral("cbNozzleSide"));
  side_->addItems({Utf8("顶部"), Utf8("底部")});
  target_ = new QCheckBox(Utf8("目标管数"));
  target_->setObjectName(QStringLiteral("cbTargetTubes"));
  target_->setToolTip(Utf8("从最外圈对称地去除管子，直到剩下这么多根"));
  targetTubes_ = new QSpinBox;
  targetTubes_->setObjectName(QStringLiteral("edTargetTubes"));
  targetTubes_->setRange(0, 1000000);

  baffles_ = new QCheckBox(Utf8("折流板"));
  baffles_->setObjectName(QStringLiteral("cbBaffles"));
  baffles_->setToolTip(Utf8("弓形折流板：缺口高度（壳内径的百分数）、缺口方向和板间距；未勾选时拉杆和挡管按示意图的 20% 水平缺口布置"));
  baffleCut_ = new QDoubleSpinBox;
  baffleCut_->setObjectName(QStringLiteral("edBaffleCut"));
  baffleCut_->setRange(15, 45);
  baffleCut_->setDecimals(1);
  baffleCut_->setValue(BaffleRequest{}.cutPercent);
  baffleCut_->setSuffix(QStringLiteral(" %"));
  baffleCut_->setToolTip(Utf8("缺口高度，壳内径的 15% 到 45%"));
  cutOrientation_ = new QComboBox;
  cutOrientation_->setObjectName(QStringLiteral("cbCutOrientation"));
  cutOrientation_->addItems({Utf8("水平缺口"), Utf8("竖直缺口")});
  cutOrientation_->setToolTip(Utf8("单相壳程用水平缺口，冷凝或沸腾用竖直缺口"));
  baffleSpacing_ = new QSpinBox;
  baffleSpacing_->setObjectName(QStringLiteral("edBaffleSpacing"));
  baffleSpacing_->setRange(0, 100000);
  baffleSpacing_->setSingleStep(50);
  baffleSpacing_->setSuffix(QStringLiteral(" mm"));
  baffleSpacing_->setSpecialValueText(Utf8("板间距未给出"));
  baffleSpacing_->setToolTip(Utf8("折流板间距；与换热管长度一起给出折流板块数"));
  sealingStrips_ = new QCheckBox(Utf8("旁路挡板"));
  sealingStrips_->setObjectName(QStringLiteral("cbSealingStrips"));
  sealingStrips_->setToolTip(Utf8("管束与壳体间隙中的旁路挡板，按 GB 151 由缺口间距定对数"));
  bundleFigures_ = new QLabel;
  bundleFigures_->setObjectName(QStringLiteral("lbBundleFigures"));
  bundleFigures_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(new QLabel(Utf8("<b>管板构件</b>")), 0, 0, 1, 2);
  grid->addWidget(tieRods_, 1, 0, 1, 2);
  grid->addWidget(dummyTubes_, 2, 0, 1, 2);
  grid->addWidget(impingement_, 3, 0);
  grid->addWidget(side_, 3, 1);
  grid->addWidget(nozzle_, 4, 1);
  grid->addWidget(target_, 5, 0);
  grid->addWidget(targetTubes_, 5, 1);
  grid->addWidget(baffles_, 6, 0);
  grid->addWidget(baffleCut_, 6, 1);
  grid->addWidget(cutOrientation_, 7, 1);
  grid->addWidget(baffleSpacing_, 8, 1);
  grid->addWidget(sealingStrips_, 9, 0, 1, 2);
  grid->addWidget(bundleFigures_, 10, 0, 1, 2);

  for (QCheckBox* box : {tieRods_, dummyTubes_, impingement_, target_, baffles_, sealingStrips_}) {
    connect(box, &QCheckBox::toggled, this, &TubeSheetPanel::Edit);
  }
  connect(side_, &QComboBox::currentIndexChanged, this, [this] {
    if (impingement_->isChecked()) Edit();
  });
  connect(cutOrientation_, &QComboBox::currentIndexChanged, this, [this] {
    if (baffles_->isChecked()) Edit();
  });
  baffleCut_->setKeyboardTracking(false);
  connect(baffleCut_, &QDoubleSpinBox::valueChanged, this, [this] {
    if (baffles_->isChecked()) Edit();
  });
  // A number takes effect when typed in full (Enter or leaving the box) or stepped.
  for (QSpinBox* box : {nozzle_, targetTubes_, baffleSpacing_}) {
    box->setKeyboardTracking(false);
    connect(box, &QSpinBox::valueChanged, this, &TubeSheetPanel::Edit);
  }
  connect(editor_, &HoleEditor::changed, this, &TubeSheetPanel::Show);
  Show();
}

void TubeSheetPanel::Show() {
  showing_ = true;
  const TubeSheetComponents& c = editor_->edits().components;
  tieRods_->setChecked(c.tieRods.has_value());
  dummyTubes_->setChecked(c.dummyTubes.has_value());
  impingement_->setChecked(c.impingement.has_value());
  if (c.impingement) {
    nozzle_->setValue(static_cast<int>(c.impingement->nozzle));
    side_->setCurrentIndex(c.impingement->side == NozzleSide::Top ? 0 : 1);
  }
  target_->setChecked(c.targetTubes.has_value());
  if (c.targetTubes) {
    targetTubes_->setValue(*c.targetTubes);
  } else if (editor_->hasLayout()) {
    targetTubes_->setValue(editor_->document()->built().counts.tubes);  // offered: the count as it stands
  }
  baffles_->setChecked(c.baffles.has_value());
  if (c.baffles) {
    baffleCut_->setValue(c.baffles->cutPercent);
    cutOrientation_->setCurrentIndex(c.baffles->orientation == BaffleCutOrientation::Horizontal ? 0 : 1);
    baffleSpacing_->setValue(static_cast<int>(c.baffles->spacing));
  }
  sealingStrips_->setChecked(c.sealingStrips.has_value());
  bundleFigures_->setText(editor_->hasLayout() ? BundleFiguresText(editor_->document()->built()) : QString());
  showing_ = false;
}

void TubeSheetPanel::Edit() {
  if (showing_) return;
  // From the components as they stand, so that what no box shows (a tie-rod count, a spacing of dummy
  // tubes from a design file) stays while its box stays checked.
  TubeSheetComponents c = editor_->edits().components;
  Keep(tieRods_->isChecked(), c.tieRods);
  Keep(dummyTubes_->isChecked(), c.dummyTubes);
  Keep(impingement_->isChecked(), c.impingement);
  if (c.impingement) {
    c.impingement->nozzle = static_cast<double>(nozzle_->value());
    c.impingement->side = side_->currentIndex() == 0 ? NozzleSide::Top : NozzleSide::Bottom;
  }
  c.targetTubes.reset();
  if (target_->isChecked()) c.targetTubes = targetTubes_->value();
  Keep(baffles_->isChecked(), c.baffles);
  if (c.baffles) {
    c.baffles->cutPercent = baffleCut_->value();
    c.baffles->orientation = cutOrientation_->currentIndex() == 0 ? BaffleCutOrientation::Horizontal : BaffleCutOrientation::Vertical;
    // A spacing below 10 mm is no baffle spacing (and a design file refuses it): the least one.
    const int spacing = baffleSpacing_->value();
    c.baffles->spacing = spacing > 0 && spacing < 10 ? 10 : spacing;
  }
  Keep(sealingStrips_->isChecked(), c.sealingStrips);
  editor_->SetComponents(c);
}

}  // namespace ruvo::app
