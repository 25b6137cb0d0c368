// The tube sheet's components panel.
#include "app/tube_sheet_panel.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>

#include "built/bundle_figures.h"
#include "document/value_rules.h"

namespace ruvo::app {
namespace {

// The bore the nozzle box offers until an impingement component gives one; Show only overwrites it
// while that component is present.
constexpr int kDefaultNozzle = 200;  // mm, the bore offered first

// A component as its box says: kept as it is while checked (made from its defaults when new),
// none when not.
template <typename Request>
void Keep(bool checked, std::optional<Request>& request) {
  // An unchecked box drops the whole request, including fields no box shows. A checked box keeps
  // an existing request untouched, so fields no box shows survive. A checked box with no request
  // gets a default-constructed one. Callers then overwrite only the fields their boxes show.
  if (!checked) {
    request.reset();
  } else if (!request) {
    request.emplace();
  }
}

// Fixed notation with exactly `decimals` digits after the point, for example Number(0.4567, 3)
// gives "0.457" and Number(12, 1) gives "12.0".
QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

// The bundle's figures over the baffles asked for, a line each; nothing without them.
QString BundleFiguresText(const BuiltLayout& built) {
  // Without baffles the text is empty, so Show leaves the figures label blank.
  if (!built.baffles.asked) return {};
  // The figures are worked out afresh on every call, that is on every Show with a layout.
  const BundleFigures f = BundleFiguresOf(built);
  QStringList lines;
  // Placeholders fill in chain order: %1 takes the tube count between the cuts, %2 the cross-flow
  // fraction to three decimals.
  lines << QCoreApplication::translate("TubeSheetPanel", "缺口间管数 %1，错流管比例 %2")
               .arg(f.tubesBetweenCuts)
               .arg(Number(f.crossFlowFraction, 3));
  // Both windows' tube counts take %1 and %2, then both windows' row counts take %3 and %4, in the
  // order of the arg calls.
  lines << QCoreApplication::translate("TubeSheetPanel", "缺口内管数 %1 / %2，管排数 %3 / %4")
               .arg(f.windows[0].tubes)
               .arg(f.windows[1].tubes)
               .arg(f.windows[0].rows)
               .arg(f.windows[1].rows);
  lines << QCoreApplication::translate("TubeSheetPanel", "缺口间管排数 %1").arg(f.rowsBetweenCuts);
  lines << QCoreApplication::translate("TubeSheetPanel", "管束外径 %1 mm，管束与壳体间隙 %2 mm")
               .arg(Number(f.bundleDiameter, 1))
               .arg(Number(f.shellBundleGap, 1));
  // The baffle-to-shell gap is optional, and this line appears only when the figures carry one.
  if (f.baffleShellGap)
    lines << QCoreApplication::translate("TubeSheetPanel", "折流板与壳体间隙 %1 mm").arg(Number(*f.baffleShellGap, 1));
  // One line per pass lane in the figures' order; no lane, no line.
  for (const PassLaneBypass& lane : f.passLanes)
    lines << QCoreApplication::translate("TubeSheetPanel", "分程通道旁路宽 %1 mm").arg(Number(lane.width, 1));
  lines << QCoreApplication::translate("TubeSheetPanel", "旁路挡板 %1 对").arg(f.sealingStripPairs);
  // The baffle count is optional; it is printed only when the built baffles carry one.
  if (built.baffles.count)
    lines << QCoreApplication::translate("TubeSheetPanel", "折流板 %1 块").arg(*built.baffles.count);
  // Lines are joined with single newlines, with no trailing newline.
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

// Widgets are created without a parent and are reparented to this panel when added to the grid.
// Signals are wired only after every widget has its range and starting value, so building the
// widgets triggers no Edit. Show and ShowStandard then fill the boxes and tooltips once.
TubeSheetPanel::TubeSheetPanel(HoleEditor* editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  setObjectName(QStringLiteral("TubeSheetPanel"));
  tieRods_ = new QCheckBox(QCoreApplication::translate("TubeSheetPanel", "自动布置拉杆"));
  tieRods_->setObjectName(QStringLiteral("cbTieRods"));
  dummyTubes_ = new QCheckBox(QCoreApplication::translate("TubeSheetPanel", "布置挡管"));
  dummyTubes_->setObjectName(QStringLiteral("cbDummyTubes"));
  dummyTubes_->setToolTip(
      QCoreApplication::translate("TubeSheetPanel",
                                  "在顺着错流方向的分程通道中线上每 5 个管心距布置一根挡管，不进折流板缺口，"
                                  "与各管孔的中心距不小于 d0 + 2 mm"));
  impingement_ = new QCheckBox(QCoreApplication::translate("TubeSheetPanel", "防冲区"));
  impingement_->setObjectName(QStringLiteral("cbImpingement"));
  impingement_->setToolTip(
      QCoreApplication::translate("TubeSheetPanel",
                                  "入口接管下的防冲板：边长为接管外径 + 50 mm，外表面距壳体内壁不小于外径的 1/4，"
                                  "其下的管子去除"));
  nozzle_ = new QSpinBox;
  nozzle_->setObjectName(QStringLiteral("edNozzle"));
  // QSpinBox clamps to this range, so a stored bore outside 10 to 4000 mm shows clamped. The next
  // Edit writes the clamped value back.
  nozzle_->setRange(10, 4000);
  nozzle_->setValue(kDefaultNozzle);
  nozzle_->setSuffix(QStringLiteral(" mm"));
  nozzle_->setToolTip(QCoreApplication::translate("TubeSheetPanel", "入口接管内径"));
  side_ = new QComboBox;
  side_->setObjectName(QStringLiteral("cbNozzleSide"));
  side_->addItems(
      {QCoreApplication::translate("TubeSheetPanel", "顶部"), QCoreApplication::translate("TubeSheetPanel", "底部")});
  target_ = new QCheckBox(QCoreApplication::translate("TubeSheetPanel", "目标管数"));
  target_->setObjectName(QStringLiteral("cbTargetTubes"));
  target_->setToolTip(QCoreApplication::translate("TubeSheetPanel", "从最外圈对称地去除管子，直到剩下这么多根"));
  targetTubes_ = new QSpinBox;
  targetTubes_->setObjectName(QStringLiteral("edTargetTubes"));
  // Only the upper bound caps a target. Show fills this from the stored target, or from the
  // current tube count when none is stored.
  targetTubes_->setRange(0, 1000000);

  baffles_ = new QCheckBox(QCoreApplication::translate("TubeSheetPanel", "折流板"));
  baffles_->setObjectName(QStringLiteral("cbBaffles"));
  baffles_->setToolTip(QCoreApplication::translate(
      "TubeSheetPanel",
      "弓形折流板：缺口高度（壳内径的百分数）、缺口方向和板间距；未勾选时拉杆和挡管按示意图的 20% 水平缺口布置"));
  baffleCut_ = new QDoubleSpinBox;
  baffleCut_->setObjectName(QStringLiteral("edBaffleCut"));
  baffleCut_->setRange(15, 45);
  baffleCut_->setDecimals(1);
  // This starts from the request's default, so a freshly checked baffle box writes the same cut
  // that Keep's emplace would give.
  baffleCut_->setValue(BaffleRequest{}.cutPercent);
  baffleCut_->setSuffix(QStringLiteral(" %"));
  baffleCut_->setToolTip(QCoreApplication::translate("TubeSheetPanel", "缺口高度，壳内径的 15% 到 45%"));
  cutOrientation_ = new QComboBox;
  cutOrientation_->setObjectName(QStringLiteral("cbCutOrientation"));
  cutOrientation_->addItems({QCoreApplication::translate("TubeSheetPanel", "水平缺口"),
                             QCoreApplication::translate("TubeSheetPanel", "竖直缺口")});
  cutOrientation_->setToolTip(
      QCoreApplication::translate("TubeSheetPanel", "单相壳程用水平缺口，冷凝或沸腾用竖直缺口"));
  baffleSpacing_ = new QSpinBox;
  baffleSpacing_->setObjectName(QStringLiteral("edBaffleSpacing"));
  // The minimum 0 shows the special text instead of a number. Edit passes 0 through as the stored
  // spacing.
  baffleSpacing_->setRange(0, 100000);
  baffleSpacing_->setSingleStep(50);
  baffleSpacing_->setSuffix(QStringLiteral(" mm"));
  baffleSpacing_->setSpecialValueText(QCoreApplication::translate("TubeSheetPanel", "板间距未给出"));
  baffleSpacing_->setToolTip(
      QCoreApplication::translate("TubeSheetPanel", "折流板间距；与换热管长度一起给出折流板块数"));
  sealingStrips_ = new QCheckBox(QCoreApplication::translate("TubeSheetPanel", "旁路挡板"));
  sealingStrips_->setObjectName(QStringLiteral("cbSealingStrips"));
  sealingStrips_->setToolTip(
      QCoreApplication::translate("TubeSheetPanel", "管束与壳体间隙中的旁路挡板，按 GB 151 由缺口间距定对数"));
  nozzleOutside_ = new QDoubleSpinBox;
  nozzleOutside_->setObjectName(QStringLiteral("edNozzleOutside"));
  // At 0 the box shows its special text, and Edit then stores no outside diameter.
  nozzleOutside_->setRange(0, 4000);
  nozzleOutside_->setDecimals(1);
  nozzleOutside_->setSuffix(QStringLiteral(" mm"));
  nozzleOutside_->setSpecialValueText(QCoreApplication::translate("TubeSheetPanel", "外径同内径"));
  nozzleOutside_->setToolTip(
      QCoreApplication::translate("TubeSheetPanel", "入口接管外径，定防冲板的大小和位置；未给出时按内径计"));
  rhoV2_ = new QDoubleSpinBox;
  rhoV2_->setObjectName(QStringLiteral("edNozzleRhoV2"));
  // At 0 the special text shows, and Edit stores no rho v2.
  rhoV2_->setRange(0, 1e7);
  rhoV2_->setDecimals(0);
  rhoV2_->setSingleStep(100);
  rhoV2_->setSuffix(QStringLiteral(" kg/(m·s²)"));
  rhoV2_->setSpecialValueText(QCoreApplication::translate("TubeSheetPanel", "ρv² 未给出"));
  rhoV2_->setToolTip(QCoreApplication::translate(
      "TubeSheetPanel", "入口接管处的 ρv²：超过 TEMA 的限值（清洁单相流体 2232，其他液体 744）时校核要求防冲板"));
  fluid_ = new QComboBox;
  fluid_->setObjectName(QStringLiteral("cbNozzleFluid"));
  // The item order must match NozzleFluid's values: Show writes static_cast<int>(fluid) as the
  // index, and Edit casts the index back.
  fluid_->addItems({QCoreApplication::translate("TubeSheetPanel", "清洁单相流体"),
                    QCoreApplication::translate("TubeSheetPanel", "其他液体"),
                    QCoreApplication::translate("TubeSheetPanel", "蒸汽、气体或两相流")});
  fluid_->setToolTip(QCoreApplication::translate("TubeSheetPanel", "入口流体：饱和蒸汽、气体或气液两相流总需要防冲板"));
  mechanicalCleaning_ = new QCheckBox(QCoreApplication::translate("TubeSheetPanel", "机械清洗"));
  mechanicalCleaning_->setObjectName(QStringLiteral("cbMechanicalCleaning"));
  mechanicalCleaning_->setToolTip(
      QCoreApplication::translate("TubeSheetPanel", "管外机械清洗：校核要求正方形排列，管间距不小于 6.4 mm"));
  bundleFigures_ = new QLabel;
  bundleFigures_->setObjectName(QStringLiteral("lbBundleFigures"));
  bundleFigures_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  tieRodCount_ = new QSpinBox;
  tieRodCount_->setObjectName(QStringLiteral("edTieRodCount"));
  // The minimum 0 is the standard's count; ShowStandard sets the text the box shows for it.
  tieRodCount_->setRange(0, kTieRodCounts.most);
  tieRodCount_->setSuffix(QCoreApplication::translate("TubeSheetPanel", " 根"));
  dummySpacing_ = new QComboBox;
  dummySpacing_->setObjectName(QStringLiteral("cbDummySpacing"));
  // Item data is what Edit stores. The first item carries 0 for the standard's spacing; each
  // following item carries its pitch count. If the range were 4 to 6, the data would run 0, 4, 5,
  // 6.
  dummySpacing_->addItem(QCoreApplication::translate("TubeSheetPanel", "间距按标准"), 0);
  const WholeRange pitches = DummyTubePitches();
  for (int n = pitches.least; n <= pitches.most; ++n)
    dummySpacing_->addItem(QCoreApplication::translate("TubeSheetPanel", "每 %1 个管心距").arg(n), n);
  dummySpacing_->setToolTip(QCoreApplication::translate("TubeSheetPanel", "挡管沿通道的间距"));
  // Index 0 stands for class 1 and index 1 for class 2, in both Show and Edit.
  bundleClass_ = new QComboBox;
  bundleClass_->setObjectName(QStringLiteral("cbBundleClass"));
  bundleClass_->addItems({QCoreApplication::translate("TubeSheetPanel", "I 级管束"),
                          QCoreApplication::translate("TubeSheetPanel", "II 级管束")});

  // Checks and captions sit in column 0 and their values in column 1. The header, the
  // sealing-strip check and the figures label span both columns.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(new QLabel(QCoreApplication::translate("TubeSheetPanel", "<b>管板构件</b>")), 0, 0, 1, 2);
  grid->addWidget(tieRods_, 1, 0);
  grid->addWidget(tieRodCount_, 1, 1);
  grid->addWidget(dummyTubes_, 2, 0);
  grid->addWidget(dummySpacing_, 2, 1);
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
  grid->addWidget(new QLabel(QCoreApplication::translate("TubeSheetPanel", "接管外径")), 10, 0);
  grid->addWidget(nozzleOutside_, 10, 1);
  grid->addWidget(new QLabel(QCoreApplication::translate("TubeSheetPanel", "入口")), 11, 0);
  grid->addWidget(rhoV2_, 11, 1);
  grid->addWidget(fluid_, 12, 1);
  grid->addWidget(mechanicalCleaning_, 13, 0);
  grid->addWidget(bundleClass_, 13, 1);
  grid->addWidget(bundleFigures_, 14, 0, 1, 2);

  // Every check is stored by Edit, so a toggle always makes an edit.
  for (QCheckBox* box : {tieRods_, dummyTubes_, impingement_, target_, baffles_, sealingStrips_, mechanicalCleaning_}) {
    connect(box, &QCheckBox::toggled, this, &TubeSheetPanel::Edit);
  }
  // The side, spacing, cut, orientation and outside diameter are stored only while their check is
  // on. These handlers skip Edit otherwise, so a change that would not be stored makes no edit.
  connect(side_, &QComboBox::currentIndexChanged, this, [this] {
    if (impingement_->isChecked()) Edit();
  });
  connect(dummySpacing_, &QComboBox::currentIndexChanged, this, [this] {
    if (dummyTubes_->isChecked()) Edit();
  });
  // The bundle class, rho v2 and fluid are always stored, so they call Edit unguarded.
  connect(bundleClass_, &QComboBox::currentIndexChanged, this, &TubeSheetPanel::Edit);
  connect(cutOrientation_, &QComboBox::currentIndexChanged, this, [this] {
    if (baffles_->isChecked()) Edit();
  });
  // Without keyboard tracking, valueChanged fires only on Enter, on focus loss or on a step.
  // Typing 4, 5, 0 then makes one edit for 450 instead of three.
  baffleCut_->setKeyboardTracking(false);
  connect(baffleCut_, &QDoubleSpinBox::valueChanged, this, [this] {
    if (baffles_->isChecked()) Edit();
  });
  nozzleOutside_->setKeyboardTracking(false);
  connect(nozzleOutside_, &QDoubleSpinBox::valueChanged, this, [this] {
    if (impingement_->isChecked()) Edit();
  });
  rhoV2_->setKeyboardTracking(false);
  connect(rhoV2_, &QDoubleSpinBox::valueChanged, this, &TubeSheetPanel::Edit);
  connect(fluid_, &QComboBox::currentIndexChanged, this, &TubeSheetPanel::Edit);
  // A number takes effect when typed in full (Enter or leaving the box) or stepped.
  for (QSpinBox* box : {nozzle_, targetTubes_, baffleSpacing_, tieRodCount_}) {
    box->setKeyboardTracking(false);
    connect(box, &QSpinBox::valueChanged, this, &TubeSheetPanel::Edit);
  }
  // Every editor change, undo included, refills the boxes. Show's guard keeps the resulting
  // signals from calling Edit back.
  connect(editor_, &HoleEditor::changed, this, &TubeSheetPanel::Show);
  connect(editor_->document(), &DesignDocument::standardChanged, this, &TubeSheetPanel::ShowStandard);
  // Boxes first, tooltips second; ShowStandard also sets the tie-rod count's special text.
  Show();
  ShowStandard();
}

void TubeSheetPanel::ShowStandard() {
  // Only Tema takes the first set of texts; every other standard falls through to the GB 151
  // texts.
  if (editor_->document()->design().standard == standards::Standard::Tema) {
    tieRods_->setToolTip(QCoreApplication::translate(
        "TubeSheetPanel",
        "按 TEMA RCB-4.71 由壳径定的直径和最少根数，在折流板缺口之间的区域边界上（管束外缘和缺口边）对称布置拉杆，"
        "不进缺口，每块折流板至少支在 3 根上"));
    // The text appears in place of 0, the box's minimum.
    tieRodCount_->setSpecialValueText(QCoreApplication::translate("TubeSheetPanel", "按 TEMA"));
    tieRodCount_->setToolTip(
        QCoreApplication::translate("TubeSheetPanel", "拉杆根数；“按 TEMA”取 RCB-4.71 的最少根数（对称时向上取整）"));
    bundleClass_->setToolTip(QCoreApplication::translate(
        "TubeSheetPanel", "TEMA 不分管束级别：管板管孔直径和公差按 RCB-7.21 的标准配合（钻孔表的 diameter、tolerance 列）"));
    return;
  }
  tieRods_->setToolTip(QCoreApplication::translate(
      "TubeSheetPanel",
      "按 GB 151 的直径和最少根数，在折流板缺口之间的区域边界上（管束外缘和缺口边）对称布置拉杆，"
      "不进缺口，每块折流板至少支在 3 根上"));
  tieRodCount_->setSpecialValueText(QCoreApplication::translate("TubeSheetPanel", "按 GB 151"));
  tieRodCount_->setToolTip(
      QCoreApplication::translate("TubeSheetPanel", "拉杆根数；“按 GB 151”取标准的最少根数（对称时向上取整）"));
  bundleClass_->setToolTip(QCoreApplication::translate(
      "TubeSheetPanel", "管束级别：按 GB 151 定管板管孔直径和公差（钻孔表的 diameter、tolerance 列）"));
}

void TubeSheetPanel::Show() {
  // Each setChecked, setValue and setCurrentIndex below emits a signal wired to Edit. The flag
  // makes Edit return early, so a half-filled panel is never written back. It is cleared at the
  // end.
  showing_ = true;
  const TubeSheetComponents& c = editor_->edits().components;
  tieRods_->setChecked(c.tieRods.has_value());
  // Without tie rods the count box keeps whatever it last showed, ready for the next time the box
  // is checked.
  if (c.tieRods) tieRodCount_->setValue(c.tieRods->count);
  dummyTubes_->setChecked(c.dummyTubes.has_value());
  // findData returns -1 for a pitch count no item carries; std::max turns that into item 0, the
  // standard's spacing.
  if (c.dummyTubes) dummySpacing_->setCurrentIndex(std::max(dummySpacing_->findData(c.dummyTubes->pitches), 0));
  // Any class other than 2 shows as class 1.
  bundleClass_->setCurrentIndex(c.bundleClass == 2 ? 1 : 0);
  impingement_->setChecked(c.impingement.has_value());
  if (c.impingement) {
    nozzle_->setValue(static_cast<int>(c.impingement->nozzle));
    side_->setCurrentIndex(c.impingement->side == NozzleSide::Top ? 0 : 1);
    // A missing outside diameter shows as 0, the box's special text.
    nozzleOutside_->setValue(c.impingement->outsideDiameter.value_or(0));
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
  rhoV2_->setValue(c.inlet.rhoV2.value_or(0));
  fluid_->setCurrentIndex(static_cast<int>(c.inlet.fluid));
  mechanicalCleaning_->setChecked(c.mechanicalCleaning);
  // Without a layout there is nothing built to give figures, so the label is cleared.
  bundleFigures_->setText(editor_->hasLayout() ? BundleFiguresText(editor_->document()->built()) : QString());
  showing_ = false;
}

void TubeSheetPanel::Edit() {
  // Signals fired while Show fills the boxes must not become edits.
  if (showing_) return;
  // From the components as they stand, so that what no box shows stays while its box stays checked.
  TubeSheetComponents c = editor_->edits().components;
  Keep(tieRods_->isChecked(), c.tieRods);
  // The count is overwritten after Keep, so a newly checked box takes the shown count rather than
  // the default.
  if (c.tieRods) c.tieRods->count = tieRodCount_->value();
  Keep(dummyTubes_->isChecked(), c.dummyTubes);
  if (c.dummyTubes) c.dummyTubes->pitches = dummySpacing_->currentData().toInt();
  // Any index other than 1 stores class 1.
  c.bundleClass = bundleClass_->currentIndex() == 1 ? 2 : 1;
  Keep(impingement_->isChecked(), c.impingement);
  if (c.impingement) {
    c.impingement->nozzle = static_cast<double>(nozzle_->value());
    c.impingement->side = side_->currentIndex() == 0 ? NozzleSide::Top : NozzleSide::Bottom;
    // An outside diameter below the bore is no nozzle's (a design file refuses it): the bore's.
    const double outside = nozzleOutside_->value();
    // Worked through: a bore of 200 mm with 150 typed stores 200; with 250 typed it stores 250;
    // with 0 typed it stores none, so the bore stands for it.
    c.impingement->outsideDiameter.reset();
    if (outside > 0) c.impingement->outsideDiameter = std::max(outside, c.impingement->nozzle);
  }
  // The target spin box's value is stored only while its check is on; otherwise no target is kept.
  c.targetTubes.reset();
  if (target_->isChecked()) c.targetTubes = targetTubes_->value();
  Keep(baffles_->isChecked(), c.baffles);
  if (c.baffles) {
    c.baffles->cutPercent = baffleCut_->value();
    c.baffles->orientation = cutOrientation_->currentIndex() == 0 ? BaffleCutOrientation::Horizontal : BaffleCutOrientation::Vertical;
    // A spacing below 10 mm is no baffle spacing (and a design file refuses it): the least one.
    const int spacing = baffleSpacing_->value();
    // For example, 5 becomes 10; 0 stays 0, meaning not given; 10 and above are kept as typed.
    c.baffles->spacing = spacing > 0 && spacing < 10 ? 10 : spacing;
  }
  Keep(sealingStrips_->isChecked(), c.sealingStrips);
  // A rho v2 of 0 needs no plate for any fluid, as an unknown one.
  c.inlet.rhoV2.reset();
  if (rhoV2_->value() > 0) c.inlet.rhoV2 = rhoV2_->value();
  c.inlet.fluid = static_cast<NozzleFluid>(fluid_->currentIndex());
  c.mechanicalCleaning = mechanicalCleaning_->isChecked();
  // One call per Edit, so each box change is one edit for undo.
  editor_->SetComponents(c);
}

}  // namespace ruvo::app
