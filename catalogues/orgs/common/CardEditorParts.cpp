#include "catalogues/orgs/common/CardEditorParts.h"

#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>

namespace orgs {

void EditTrim(QLineEdit *Edit) { Edit->setText(CpToQt(StrTrim(QtToCp(Edit->text())))); }

void EditEnable(QLineEdit *Edit, bool Flag) {
  Edit->setReadOnly(!Flag);
  QPalette palette = Edit->palette();
  palette.setColor(QPalette::Base, Edit->style()->standardPalette().color(Flag ? QPalette::Base
                                                                               : QPalette::Button));
  Edit->setPalette(palette);
}

int AgentRadioIndex(const QRadioButton *U, const QRadioButton *F) {
  return U->isChecked() ? 1 : F->isChecked() ? 2 : 0;
}

void AgentRadioSet(QRadioButton *No, QRadioButton *U, QRadioButton *F, int Index) {
  (Index == 1 ? U : Index == 2 ? F : No)->setChecked(true);
}

void AgentFieldsEnable(int Agent, QLabel *FirmLabel, QLineEdit *FirmEdit,
                       std::initializer_list<QLabel *> Labels,
                       std::initializer_list<QLineEdit *> Edits) {
  FirmLabel->setEnabled(Agent == 1);
  EditEnable(FirmEdit, Agent == 1);
  for (QLabel *l : Labels)
    l->setEnabled(Agent != 0);
  for (QLineEdit *e : Edits)
    EditEnable(e, Agent != 0);
}

void NameTakenPropose(TLxBUseIt *Store, const std::string &Name, const std::string &Card,
                      QLineEdit *Edit) {
  const std::string CR = "\r", Q = "\"";
  MsgOK("Внимание!",
        CR + StrFirstUpper(Store->WordFormGetCall(0, 0)) + " с наименованием" + CR + Q + Name + Q +
            CR + "уже существует!" + CR + CR + "Измените наименование " + Card + "." + CR +
            "Вариант наименования будет предложен." + CR,
        "Вернуться");
  const std::string base = StrRight(Name, 1) == ")" ? StrBeforeLastChar(Name, '(') : Name;
  const int32_t n = Store->SuffixNumberMax(0, "Н", base, '(', ')');
  Edit->setText(CpToQt(base + "(" + StrOfInt(n + 1) + ")"));
}

} // namespace orgs
