#pragma once
// The barcode printing program's only window: "Ожидайте..." while the file is handed to the
// tax service's print object on the first timer tick; then it closes, which ends the program.
#include <QWidget>
#include <string>
#include <vector>

class QLabel;
class QTimer;

namespace tolmtdp {

class TForm1 : public QWidget {
public:
  // Args: the program's arguments after its name, as cp1251 texts.
  explicit TForm1(std::vector<std::string> Args, QWidget *parent = nullptr);

  QWidget *Panel1;
  QLabel *Image1;
  QLabel *LabelWait;
  QTimer *Timer1;
  std::vector<std::string> Args;

  void FormCreate();
  void FormActivate();
  void Timer1Timer();

protected:
  bool Ticked = false;
  void changeEvent(QEvent *event) override;
};

// The keys of the program's command line: "/S:" templates folder, "/N:" receiving tax office,
// "/F:" file to print; a missing key gives an empty value.
struct TTdpKeys {
  std::string S, N, F;
};
TTdpKeys TdpKeysRead(const std::vector<std::string> &Args);

} // namespace tolmtdp
