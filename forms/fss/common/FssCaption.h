#pragma once
// A caption that wraps within the width its layout gives it.
#include <QLabel>

namespace fss {

// A layout gives a wrapped caption the height of one line; this one asks for the height its
// lines take at the width it was given, so that its layout, and the window, shows every line.
class TWrappedCaption : public QLabel {
public:
  explicit TWrappedCaption(const QString &Text, QWidget *Parent = nullptr);

protected:
  void resizeEvent(QResizeEvent *Event) override;
};

} // namespace fss
