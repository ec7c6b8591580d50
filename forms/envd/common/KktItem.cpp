#include "forms/envd/common/KktItem.h"

#include "forms/common/DateKeys.h"
#include "forms/envd/common/LineDialog.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace envd {

namespace {

struct TKktField {
  const char *Name, *Number, *Caption;
};

const TKktField Fields[] = {
    {"EditModel", "", "Наименование модели ККТ"},
    {"EditAddr", "", "Адрес и место установки ККТ"},
    {"EditNumZ", "1", "Заводской номер модели ККТ"},
    {"EditNumR", "2", "Регистрационный номер ККТ, присвоенный налоговым органом"},
    {"EditDateR", "3", "Дата регистрации ККТ в налоговом органе"},
    {"EditSum", "4",
     "Сумма расходов по приобретению экземпляра ККТ, уменьшающая ЕНВД (сумма расходов на один "
     "экземпляр ККТ не может превышать 18 000 рублей)"},
};

} // namespace

TFormKKTitem::TFormKKTitem(QWidget *Owner) : TLxFormMain(Owner) {
  QGridLayout *grid = LineDialogFrame(this, "FormKKTitem", "Запись об экземпляре ККТ",
                                      [this] { return Validate(); });
  std::array<QLineEdit *, 6> edits{};
  for (size_t i = 0; i < 6; ++i) {
    auto *caption = new QLabel(CpToQt(Fields[i].Caption), this);
    caption->setWordWrap(true);
    grid->addWidget(caption, int(i) + 1, 0);
    grid->addWidget(new QLabel(CpToQt(Fields[i].Number), this), int(i) + 1, 1);
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(Fields[i].Name));
    EditExitSet(e, [](QWidget *E) { TextSet(E, StrToUpper(TextTrimmedOf(E))); });
    grid->addWidget(e, int(i) + 1, 2);
    edits[i] = e;
  }
  EditModel = edits[0];
  EditAddr = edits[1];
  EditNumZ = edits[2];
  EditNumR = edits[3];
  EditDateR = edits[4];
  EditSum = edits[5];
  EditKeyPressSet(EditSum, EditKeyAmount);
  LabelDateRinfo = new QLabel(this);
  LabelDateRinfo->setObjectName(QStringLiteral("LabelDateRinfo"));
  grid->addWidget(LabelDateRinfo, 5, 3);
  kit::DateFieldSet(EditDateR, LabelDateRinfo);
}

void TFormKKTitem::RowSet(const TKktRow &R) {
  TextSet(EditModel, R.Model);
  TextSet(EditAddr, R.Address);
  TextSet(EditNumZ, R.NumZ);
  TextSet(EditNumR, R.NumR);
  TextSet(EditDateR, YMDToDateText(R.Date, ""));
  TextSet(EditSum, R.Sum);
}

TKktRow TFormKKTitem::Row() const {
  return {TextTrimmedOf(EditModel),
          TextTrimmedOf(EditAddr),
          TextTrimmedOf(EditNumZ),
          TextTrimmedOf(EditNumR),
          DateTextToYMD(TextTrimmedOf(EditDateR), ""),
          TextTrimmedOf(EditSum)};
}

void TFormKKTitem::EditsTrim() {
  for (QLineEdit *e : {EditModel, EditAddr, EditNumZ, EditNumR, EditDateR, EditSum})
    TextSet(e, StrToUpper(TextTrimmedOf(e)));
}

bool TFormKKTitem::Execute() {
  EditsTrim();
  TextSet(LabelDateRinfo, kit::DateWeekdayOf(TextOf(EditDateR)));
  return UiModalShow(this) == mrOK;
}

bool TFormKKTitem::Validate() {
  EditsTrim();
  const auto kept = [](const std::string &Text, QLineEdit *Focus) {
    if (MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так", Text) != mrOK)
      return true;
    Focus->setFocus();
    return false;
  };
  const std::string sum = TextOf(EditSum);
  return (!TextOf(EditModel).empty() ||
          kept("\rНе указан реквизит\r\"Наименование модели ККТ\"!\r", EditModel)) &&
         (!TextOf(EditAddr).empty() ||
          kept("\rНе указан реквизит\r\"Адрес и место установки ККТ\"!\r", EditAddr)) &&
         (!TextOf(EditNumZ).empty() ||
          kept("\rНе указан реквизит\r\"Заводской номер модели ККТ\"!\r", EditNumZ)) &&
         (!TextOf(EditNumR).empty() ||
          kept("\rНе указан реквизит\r\"Регистрационный номер ККТ...\"!\r", EditNumR)) &&
         (!DateTextToYMD(TextOf(EditDateR), "").empty() ||
          kept("\rНе указан реквизит\r\"Дата регистрации ККТ...\"!\r", EditDateR)) &&
         (!sum.empty() || kept("\rНе указан реквизит\r\"Сумма расходов...\"\r", EditSum)) &&
         (NumStrCompareSigned(sum, "18000") <= 0 ||
          kept("\r\"Сумма расходов...\"\rне может превышать 18000!\r\rУказано = \"" + sum + "\"\r",
               EditSum));
}

} // namespace envd
