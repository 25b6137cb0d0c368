// The layout view window.
#include "app/layout_view.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/layout_painter.h"
#include "app/output_notice.h"
#include "base/number_text.h"
#include "engine/heat_transfer_area.h"

namespace ruvo::app {
namespace {

constexpr double kKeyZoom = 1.5;
constexpr int kPreferredWidth = 960;   // pixels
constexpr int kPreferredHeight = 720;  // pixels
// Room for the title bar and borders, which are not known before the window is first shown.
constexpr int kFrameWidth = 16;   // pixels
constexpr int kFrameHeight = 48;  // pixels

QString Utf8(const char* text) { return QString::fromUtf8(text); }

QAction* MakeAction(QWidget* window, const char* text, std::initializer_list<QKeySequence> keys) {
  auto* action = new QAction(Utf8(text), window);
  action->setShortcuts(QList<QKeySequence>(keys));
  window->addAction(action);
  return action;
}

}  // namespace

LayoutView::LayoutView(QWidget* owner, char decimalSeparator)
    : QMainWindow(owner, Qt::Window), decimalSeparator_(decimalSeparator) {
  setObjectName(QStringLiteral("LayoutView"));
  setWindowTitle(Utf8(kLayoutViewCaption));
  canvas_ = new LayoutCanvas;
  canvas_->setObjectName(QStringLiteral("LayoutCanvas"));
  canvas_->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* centre = new QWidget;
  auto* row = new QHBoxLayout(centre);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(canvas_, 1);
  row->addWidget(MakeSidePanel());
  setCentralWidget(centre);
  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("LayoutStatus"));
  statusBar()->addWidget(status_, 1);
  MakeToolBar();
  resize(kPreferredWidth, kPreferredHeight);
  connect(canvas_, &LayoutCanvas::hovered, this, &LayoutView::ShowHover);
  connect(canvas_, &LayoutCanvas::left, this, &LayoutView::ShowSummary);
  connect(canvas_, &QWidget::customContextMenuRequested, this, &LayoutView::ShowContextMenu);
  ShowSummary();
}

QWidget* LayoutView::MakeSidePanel() {
  auto* panel = new QWidget;
  panel->setFixedWidth(220);
  auto* column = new QVBoxLayout(panel);
  auto* legendTitle = new QLabel(Utf8("<b>图例</b>"));
  legend_ = new QLabel;
  legend_->setObjectName(QStringLiteral("LayoutLegend"));
  legend_->setWordWrap(true);
  legend_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* countsTitle = new QLabel(Utf8("<b>各管程管数</b>"));
  passCounts_ = new QLabel;
  passCounts_->setObjectName(QStringLiteral("LayoutPassCounts"));
  passCounts_->setTextFormat(Qt::RichText);
  auto* help = new QLabel(Utf8("滚轮：以光标为中心缩放\n拖动：平移\nF 或 Home：全图\n1：实际尺寸 (100 %)\n+ / -：放大 / 缩小"));
  help->setWordWrap(true);
  help->setEnabled(false);
  column->addWidget(legendTitle);
  column->addWidget(legend_);
  column->addSpacing(12);
  column->addWidget(countsTitle);
  column->addWidget(passCounts_);
  column->addStretch(1);
  column->addWidget(help);
  return panel;
}

void LayoutView::MakeToolBar() {
  fit_ = MakeAction(this, "全图", {QKeySequence(Qt::Key_F), QKeySequence(Qt::Key_Home)});
  actualSize_ = MakeAction(this, "100 %", {QKeySequence(Qt::Key_1)});
  zoomIn_ = MakeAction(this, "放大", {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal), QKeySequence::ZoomIn});
  zoomOut_ = MakeAction(this, "缩小", {QKeySequence(Qt::Key_Minus), QKeySequence::ZoomOut});
  colours_ = new QAction(Utf8("管程着色"), this);
  colours_->setCheckable(true);
  colours_->setChecked(canvas_->passColours());
  connect(fit_, &QAction::triggered, canvas_, &LayoutCanvas::FitAll);
  connect(actualSize_, &QAction::triggered, canvas_, &LayoutCanvas::ActualSize);
  connect(zoomIn_, &QAction::triggered, this,
          [this] { canvas_->ZoomAt(QRectF(canvas_->rect()).center(), kKeyZoom); });
  connect(zoomOut_, &QAction::triggered, this,
          [this] { canvas_->ZoomAt(QRectF(canvas_->rect()).center(), 1 / kKeyZoom); });
  connect(colours_, &QAction::toggled, canvas_, &LayoutCanvas::SetPassColours);
  QToolBar* bar = addToolBar(Utf8("视图"));
  bar->setObjectName(QStringLiteral("LayoutToolBar"));
  bar->setMovable(false);
  bar->addActions({fit_, actualSize_, zoomIn_, zoomOut_});
  bar->addSeparator();
  bar->addAction(colours_);
}

void LayoutView::SetOutputMenu(QMenu* outputs) {
  outputs_ = outputs;
  auto* button = new QToolButton;
  button->setObjectName(QStringLiteral("LayoutOutputButton"));
  button->setText(Utf8("输出"));
  button->setMenu(outputs);
  button->setPopupMode(QToolButton::InstantPopup);
  QToolBar* bar = findChild<QToolBar*>(QStringLiteral("LayoutToolBar"));
  bar->addSeparator();
  bar->addWidget(button);
  // The outputs' shortcuts (Ctrl+P) work in this window too.
  addActions(outputs->actions());
}

void LayoutView::ShowContextMenu(const QPoint& at) {
  QMenu menu(this);
  if (outputs_ != nullptr) {
    menu.addActions(outputs_->actions());
    menu.addSeparator();
  }
  menu.addActions({fit_, actualSize_, colours_});
  menu.exec(canvas_->mapToGlobal(at));
}

void LayoutView::SetScene(SharedScene scene) {
  canvas_->SetScene(scene);
  if (!scene || scene->empty()) {
    legend_->clear();
    passCounts_->clear();
  } else {
    QStringList legend;
    for (const PlacedText& line : scene->result.legend) legend << QString::fromStdString(line.text);
    const std::optional<HeatTransferArea> area = HeatTransferAreaOf(scene->result, scene->compartments);
    const char separator = decimalSeparator_;
    if (area) {
      legend << Utf8("管长:%1 mm").arg(QString::fromStdString(FormatNumber(area->tubeLength, separator)))
             << Utf8("换热面积:%1 m²").arg(QString::fromStdString(AreaText(area->total, separator)));
    }
    legend_->setText(legend.join(QLatin1Char('\n')));
    QString counts = QStringLiteral("<table cellspacing=\"2\">");
    const std::vector<int>& tubes = scene->balance.tubes;
    for (size_t c = 0; c < tubes.size(); ++c) {
      const int compartment = tubes.size() > 1 ? static_cast<int>(c) + 1 : 0;
      // With a tube length, each pass's heat-transfer area beside its tubes.
      const QString passArea = area ? QStringLiteral("<td align=\"right\">%1 m²</td>")
                                          .arg(QString::fromStdString(AreaText(area->perPass[c], separator)))
                                    : QString();
      counts += QStringLiteral("<tr><td><span style=\"color:%1\">&#9632;</span> %2</td><td align=\"right\">%3</td>%4</tr>")
                    .arg(PassOutline(compartment).name(), Utf8("第 %1 程").arg(c + 1))
                    .arg(tubes[c])
                    .arg(passArea);
    }
    counts += QStringLiteral("</table>");
    if (tubes.size() > 1) {
      counts += Utf8("<p>与平均值最大偏差 %1 %</p>").arg(Decimal(scene->balance.deviation));
    }
    passCounts_->setText(counts);
  }
  ShowSummary();
}

void LayoutView::FitInto(const QRect& available) {
  const QSize size(std::min(kPreferredWidth, available.width() - kFrameWidth),
                   std::min(kPreferredHeight, available.height() - kFrameHeight));
  resize(size.expandedTo(minimumSizeHint()));
  move(available.left() + std::max(0, (available.width() - width() - kFrameWidth) / 2),
       available.top() + std::max(0, (available.height() - height() - kFrameHeight) / 2));
}

void LayoutView::ShowNotice(const QString& notice) { statusBar()->showMessage(notice, kNoticeMilliseconds); }

QString LayoutView::noticeText() const { return statusBar()->currentMessage(); }

QString LayoutView::Decimal(double value) const {
  if (std::fabs(value) < 0.005) value = 0;
  QString text = QString::number(value, 'f', 2);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text.replace(QLatin1Char('.'), QLatin1Char(decimalSeparator_));
}

void LayoutView::ShowSummary() {
  const SharedScene& scene = canvas_->scene();
  if (!scene || scene->empty()) {
    status_->setText(Utf8("尚无布管"));
    return;
  }
  status_->setText(Utf8("共 %1 根管；指向一根管看它的孔号和坐标").arg(scene->result.tubeCount));
}

void LayoutView::ShowHover(int tube, QPointF world) {
  const SharedScene& scene = canvas_->scene();
  if (!scene || scene->empty()) return;
  if (tube == 0) {
    status_->setText(Utf8("光标 x = %1 mm, y = %2 mm").arg(Decimal(world.x()), Decimal(world.y())));
    return;
  }
  const CircleRecord& centre = scene->result.Tube(tube);
  const TubeIndex::Place place = scene->index.PlaceOf(tube);
  status_->setText(Utf8("孔号 %1 / %2    x = %3 mm, y = %4 mm    第 %5 行, 第 %6 列    第 %7 程")
                       .arg(place.number)
                       .arg(scene->result.tubeCount)
                       .arg(Decimal(centre.x), Decimal(centre.y))
                       .arg(place.row)
                       .arg(place.column)
                       .arg(scene->compartments[static_cast<size_t>(tube - 1)]));
}

}  // namespace ruvo::app
