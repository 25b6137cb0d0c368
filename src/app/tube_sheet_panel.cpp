// The tube sheet's components panel.
#include "app/tube_sheet_panel.h"

#include <QGridLayout>
#include <QLabel>

namespace ruvo::app {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

constexpr int kDefaultNozzle = 200;  // mm, the bore offered first

}  // namespace

TubeSheetPanel::TubeSheetPanel(HoleEditor* editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  setObjectName(QStringLiteral("TubeSheetPanel"));
  tieRods_ = new QCheckBox(Utf8("自动布置拉杆"));
  tieRods_->setObjectName(QStringLiteral("cbTieRods"));
  tieRods_->setToolTip(Utf8("按 GB 151 的直径和最少根数，在管束外缘对称布置拉杆"));
  dummyTubes_ = new QCheckBox(Utf8("布置挡管"));
  dummyTubes_->setObjectName(QStringLiteral("cbDummyTubes"));
  dummyTubes_->setToolTip(Utf8("在每条分程隔板通道的中线上每 5 个管心距布置一根挡管"));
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

  for (QCheckBox* box : {tieRods_, dummyTubes_, impingement_, target_}) {
    connect(box, &QCheckBox::toggled, this, &TubeSheetPanel::Edit);
  }
  connect(side_, &QComboBox::currentIndexChanged, this, [this] {
    if (impingement_->isChecked()) Edit();
  });
  // A number takes effect when typed in full (Enter or leaving the box) or stepped.
  for (QSpinBox* box : {nozzle_, targetTubes_}) {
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
  showing_ = false;
}

void TubeSheetPanel::Edit() {
  if (showing_) return;
  TubeSheetComponents c;
  if (tieRods_->isChecked()) c.tieRods = TieRodRequest{};
  if (dummyTubes_->isChecked()) c.dummyTubes = DummyTubeRequest{};
  if (impingement_->isChecked()) {
    c.impingement = ImpingementRequest{static_cast<double>(nozzle_->value()),
                                       side_->currentIndex() == 0 ? NozzleSide::Top : NozzleSide::Bottom};
  }
  if (target_->isChecked()) c.targetTubes = targetTubes_->value();
  editor_->SetComponents(c);
}

}  // namespace ruvo::app
