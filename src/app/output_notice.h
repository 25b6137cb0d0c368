// The main window's confirmation of a save or a copy: one short line that names the file, low in the
// right panel beside the added controls, gone after a while or replaced by the next.
#pragma once

#include <QLabel>
#include <QTimer>

namespace ruvo::app {

inline constexpr int kNoticeMilliseconds = 10000;  // how long a notice stays

class OutputNotice : public QLabel {
  Q_OBJECT

 public:
  explicit OutputNotice(QWidget* form);

  // Shows `notice`, shortened in the middle where it is too long (the file's name at its end stays),
  // the whole of it in the tooltip.
  void Show(const QString& notice);
  // The notice shown last, whole.
  const QString& notice() const { return notice_; }

 private:
  QTimer timer_;
  QString notice_;
};

}  // namespace ruvo::app
