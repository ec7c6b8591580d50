/*
 * Lays out the address window from tables and runs it as a modal dialog over the caller's parts.
 * AddressExecute passes the buffers to PlainBufsEdit, whose callback AddressEdit fills the form,
 * shows it and reads it back when confirmed. One index ties together TAddressParts, PartPlaces and
 * Edits, so a change of order must be made in all of them. Text passes through CpToQt on its way
 * into the widgets and through QtToCp on its way out.
 */
#include "outside/AddrDir08a/FormAddress.h"

#include "outside/AddrDir08a/Countries.h"
#include "outside/common/OutsideModule.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace addrdir08a {

namespace {

// Where each of the 21 parts stands: its edit's name, its line and column (1 code, 2 name,
// 3 abbreviation).
struct TPartPlace {
  // Becomes the edit's object name and is read as Latin-1.
  const char *Name;
  // Line counts from 0 below the row of column captions, so the constructor adds 1 to it; Column
  // is used as it stands, because grid column 0 holds the line captions.
  int Line, Column;
};
// Entry i describes part i: {"EditIndex", 1, 1} is part 2. No two entries may share a line and
// column, and the country line leaves column 3 free for its button.
const TPartPlace PartPlaces[AddressPartCount] = {
    {"EditCountryCode", 0, 1},  {"EditCountryName", 0, 2},  {"EditIndex", 1, 1},
    {"EditRegionCode", 2, 1},   {"EditRegionName", 2, 2},   {"EditRegionAbbr", 2, 3},
    {"EditDistrictCode", 3, 1}, {"EditDistrictName", 3, 2}, {"EditDistrictAbbr", 3, 3},
    {"EditCityCode", 4, 1},     {"EditCityName", 4, 2},     {"EditCityAbbr", 4, 3},
    {"EditPlaceCode", 5, 1},    {"EditPlaceName", 5, 2},    {"EditPlaceAbbr", 5, 3},
    {"EditStreetCode", 6, 1},   {"EditStreetName", 6, 2},   {"EditStreetAbbr", 6, 3},
    {"EditHouse", 7, 1},        {"EditBuilding", 8, 1},     {"EditFlat", 9, 1},
};
const char *const LineCaptions[] = {"Страна", "Почтовый индекс",  "Регион", "Район",
                                    "Город",  "Населенный пункт", "Улица",  "Дом",
                                    "Корпус", "Квартира"};
const char *const ColumnCaptions[] = {"Код", "Наименование", "Сокращение"};

const char *const CountryCaption = "Общероссийский классификатор стран мира";

} // namespace

TFormAddress::TFormAddress(const std::string &Caption, const std::string &Title,
                           const std::string &Extra) {
  outside::WindowSetup(this);
  setWindowTitle(CpToQt(Caption));
  LabelTitle = new QLabel(CpToQt(Title), this);
  LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
  LabelExtra = new QLabel(CpToQt(Extra), this);
  LabelExtra->setObjectName(QStringLiteral("LabelExtra"));
  LabelExtra->setWordWrap(true);
  // The label exists even without a text and is only hidden, so LabelExtra can be used in either
  // case.
  LabelExtra->setVisible(!Extra.empty());

  auto *grid = new QGridLayout;
  for (int c = 0; c < 3; ++c)
    grid->addWidget(new QLabel(CpToQt(ColumnCaptions[c]), this), 0, c + 1);
  for (int line = 0; line < int(std::size(LineCaptions)); ++line)
    grid->addWidget(new QLabel(CpToQt(LineCaptions[line]), this), line + 1, 0);
  for (int i = 0; i < AddressPartCount; ++i) {
    const TPartPlace &place = PartPlaces[i];
    Edits[i] = new QLineEdit(this);
    Edits[i]->setObjectName(QString::fromLatin1(place.Name));
    // 1023 characters and a NUL fill the 1024 bytes of an Execute buffer.
    Edits[i]->setMaxLength(1023);
    grid->addWidget(Edits[i], place.Line + 1, place.Column);
  }
  grid->setColumnStretch(2, 1);
  ButtonCountry = new QPushButton(CpToQt("Страна..."), this);
  ButtonCountry->setObjectName(QStringLiteral("ButtonCountry"));
  HintSet(ButtonCountry, "Выбрать страну из списка");
  // Grid row 1 is the country line, where no abbreviation edit takes column 3.
  grid->addWidget(ButtonCountry, 1, 3);

  auto *buttons = outside::ButtonsRowMake(this, "Принять", "Завершить и принять адрес",
                                          "Завершить без изменения адреса", BitBtnOK, BitBtnCancel);

  auto *main = new QVBoxLayout(this);
  main->addWidget(LabelTitle);
  main->addWidget(LabelExtra);
  main->addLayout(grid);
  main->addStretch(1);
  main->addLayout(buttons);
  // The height is asked for once the layouts are filled, so it fits the rows and the extra text.
  resize(640, sizeHint().height());

  connect(ButtonCountry, &QPushButton::clicked, this, [this] { ButtonCountryClick(); });
  // AddressEdit accepts the parts on mrOK alone, so this is the result that confirming must give.
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { done(mrOK); });
}

void TFormAddress::PartsSet(const TAddressParts &Parts) {
  // A part longer than the edit's maximum length is cut by setText, and PartsGet then returns the
  // cut text.
  for (int i = 0; i < AddressPartCount; ++i)
    Edits[i]->setText(CpToQt(Parts[i]));
}

TAddressParts TFormAddress::PartsGet() const {
  TAddressParts parts;
  for (int i = 0; i < AddressPartCount; ++i)
    parts[i] = QtToCp(Edits[i]->text());
  return parts;
}

void TFormAddress::ButtonCountryClick() {
  // The texts now in the edits are handed over, so the chooser opens on a country typed by hand as
  // well; the code is preferred to the name. On cancel both edits stay as they are.
  std::string code = QtToCp(Edits[0]->text()), name = QtToCp(Edits[1]->text());
  if (!CountryChoose(CountryCaption, code, name))
    return;
  Edits[0]->setText(CpToQt(code));
  Edits[1]->setText(CpToQt(name));
  // Code and name are filled by now, so the focus goes on to the postal index.
  Edits[2]->setFocus();
}

bool AddressEdit(const std::string &Caption, const std::string &Title, const std::string &Extra,
                 TAddressParts &Parts) {
  outside::WindowsPrepare();
  TFormAddress form(Caption, Title, Extra);
  form.PartsSet(Parts);
  // Any result other than mrOK, closing the window included, leaves Parts untouched.
  if (UiModalShow(&form) != mrOK)
    return false;
  Parts = form.PartsGet();
  return true;
}

bool AddressExecute(const std::string &Caption, const std::string &Title, const std::string &Extra,
                    const std::array<char *, AddressPartCount> &Bufs) {
  // The callback's result tells PlainBufsEdit whether the user confirmed; the captions are
  // captured by reference, which holds as the window is modal.
  return outside::PlainBufsEdit(
      Bufs, [&](TAddressParts &Parts) { return AddressEdit(Caption, Title, Extra, Parts); });
}

} // namespace addrdir08a
