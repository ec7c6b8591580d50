#pragma once
// The pieces of the older declarations' title pages (the 2004-2008 imputed and simplified tax
// prints) that their forms lay out alike, read from the record's keys.
#include "forms/fns/common/DeclPageRtf.h"

#include <string>
#include <vector>

class TLxBInfo;

namespace fns {

class TDeclTitle : protected TDeclCells {
public:
  TDeclTitle(TRtfPage &Page, const TDeclPageFrame &Frame, TLxBInfo &Record)
      : P(Page, Frame), Record(Record) {}

protected:
  std::string Key(const std::string &Name, const std::string &Default = {}) const;
  bool Organisation() const { return Key("Ф_Л", "1") == "1"; }
  std::string Joined(const char *A, const char *B, const char *C) const {
    return Key(A) + " " + Key(B) + " " + Key(C);
  }
  bool AgentNamed() const {
    return !(Key("Ф_ПФ") + Key("Ф_ПИ") + Key("Ф_ПО") + Key("Ф_ПМ")).empty();
  }

  // The kind row's first cells: "Вид документа", the kind's box, "/" and the correction's box.
  std::vector<TDeclCell> KindCells() const;
  // "Представляется в" the office's name and its code in boxes, and the note under it.
  void OfficeWrite();
  // The taxpayer's name across the page and its note.
  void TaxpayerWrite();
  // "Данная декларация составлена на" Pages "страницах" and the copies' empty boxes, their
  // caption on two lines when CopiesBroken.
  void PageCountWrite(int Pages, bool CopiesBroken);
  // The two columns' heads: the taxpayer's confirmation and the tax office's part.
  void SignersHeadWrite();
  // Ten date boxes at the title's edges; the points of "DD.MM.YYYY" without top and bottom.
  static void DateBoxes(std::vector<TDeclCell> &Row, const std::string &Date);
  // "Подпись", the line to sign on, "Дата" and Date in boxes: the left column of a signer's row.
  static std::vector<TDeclCell> SignCells(const std::string &Date);
  // A signer's name row in the left column (Who, Names in bold of NameSize half points) with
  // Right beside it, and with Note the note "Фамилия, Имя, Отчество (полностью)" under the name.
  void PersonWrite(const std::string &Who, const std::string &Names, const std::string &Right,
                   bool Note, int NameSize);
  // The head named for an organisation (NameSize as in PersonWrite) beside "Данная декларация
  // представлена", and the head's sign row, dated for an organisation, beside the boxes of the
  // ways it was handed in.
  void HeadSignWrite(int NameSize);
  // The tax office's "на" empty boxes "страницах" in the right column, Left beside them.
  void PagesOnWrite(const std::string &Left = {});
  // The tax office's "документов или их копий на" empty boxes "листах".
  void CopiesWrite();
  // The tax office's "Зарегистрирована за №" and its Count empty boxes.
  void RegisteredWrite(int Count = 11);
  // The same as the right column's cells of a row.
  static std::vector<TDeclCell> RegisteredCells(int Count);
  // The tax office's "Дата представления декларации" and its ten empty boxes, Left beside them.
  void SubmittedWrite(const std::vector<TDeclCell> &Left = {{.Edge = 4875}});
  // The captions "Фамилия И.О." and "Подпись" across the taxpayer's column (to 4875), each under
  // a line when Line, Right beside them.
  std::vector<TDeclCell> NameSignCaptions(bool Line, const std::vector<TDeclCell> &Right) const;

  TDeclPageRtf P;
  TLxBInfo &Record;
};

} // namespace fns
