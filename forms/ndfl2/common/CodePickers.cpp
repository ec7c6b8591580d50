/*
 * Fills a modal picker with the CODE and NAME rows of a table file and looks up one code's name
 * without a window. The kind given to the constructor sets the window's object name, its table
 * class and its captions. Choose names the file and then runs the window, whose opening scan feeds
 * RecordLoad.
 */
#include "forms/ndfl2/common/CodePickers.h"

#include <memory>

namespace ndfl2 {

namespace {

// The rows of a code table: its code and name, sorted by both.
class TDCodeView : public TDBF_View {
public:
  using TDBF_View::TDBF_View;
  void ColumnsDefine() override {
    TextShow("Ожидайте...");
    UpdateBegin();
    ColumnsSet({{.Width = 16, .CellImage = 2},
                DbfTextColumn(10, "Код"),
                DbfTextColumn(90, "Наименование"),
                {.Width = 10}});
    SearchColumnSet(2);
    UpdateEnd();
  }
  void RecordLoad(TRERuve &Record) override {
    // One code per row, pushed in step with RowAdd: the base class finds the chosen code by the
    // row's index in Codes.
    Codes.push_back(Record.FieldValue("CODE"));
    CellAdd(0, "");
    CellAdd(1, Record.FieldValue("CODE"));
    CellAdd(2, Record.FieldValue("NAME"));
    RowAdd();
  }
};

} // namespace

TFormDCode::TFormDCode(TKind Kind, const std::string &File, QWidget *Owner)
    : TFormDBF_(Owner), FKind(Kind), FFile(File) {
  setObjectName(Kind == TKind::Document ? QStringLiteral("FormDDoc") : QStringLiteral("FormDCzn"));
  if (Kind == TKind::Document)
    ListSet(std::make_unique<TDCodeView>(PanelMain), std::make_unique<TDDocUse>());
  else
    ListSet(std::make_unique<TDCodeView>(PanelMain), std::make_unique<TDCznUse>());
  resize(480, 360);
}

bool TFormDCode::Choose() {
  // The file must be named before Execute, as the window scans the table while it opens.
  Table().FileNameSet(FFile);
  if (FKind == TKind::Document)
    return Execute("Виды документов", "Список видов документов", "Выбрать документ",
                   "Отказаться от выбора документа") == 1;
  return Execute("Гражданство", "Список стран", "Выбрать страну", "Отказаться от выбора страны") ==
         1;
}

std::string CodeNameOf(const std::string &File, const std::string &Code) {
  if (Code.empty())
    return {};
  TDBF_Use table;
  table.FileNameSet(File);
  if (!table.Available())
    return {};
  std::string name;
  table.FindFieldOfKey(Code, "NAME", name, "");
  return name;
}

} // namespace ndfl2
