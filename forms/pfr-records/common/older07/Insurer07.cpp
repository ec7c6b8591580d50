/*
 * Writes the insurer's block and the opening part of a pack's inventory into the output window,
 * one line at a time. Inventory07Begin sets the surrounding tags and calls Insurer07Write for the
 * block in the middle; both put their values through Element07, while the bare opening and closing
 * tags go straight to LineAdd. The order of the calls is the order of the elements in the file.
 */
#include "forms/pfr-records/common/older07/Insurer07.h"

#include "framework/output/EFFile.h"
#include "framework/storage/LxStr.h"

namespace pfrrecords {

// Values escaped, so that a name holding "&" or "<" keeps the file well formed (house
// decision 5).
void Element07(TFormEFFile &Window, const std::string &Tag, const std::string &Value) {
  // Only the value is escaped; the tag is written as given, so it must already be a valid element
  // name.
  Window.LineAdd("<" + Tag + ">" + XmlEscape(Value) + "</" + Tag + ">");
}

void Inventory07Begin(TFormEFFile &Window, const TInsurer07 &Insurer, const std::string &Pack,
                      const std::string &DocType, int Count, const std::string &Date) {
  Window.LineAdd("<ВХОДЯЩАЯ_ОПИСЬ>");
  Element07(Window, "НомерВпачке", "1");
  Element07(Window, "ТипВходящейОписи", "ОПИСЬ ПАЧКИ");
  Window.LineAdd("<СоставительПачки>");
  Insurer07Write(Window, Insurer);
  Window.LineAdd("</СоставительПачки>");
  Window.LineAdd("<НомерПачки>");
  Element07(Window, "Основной", Pack);
  Window.LineAdd("</НомерПачки>");
  Window.LineAdd("<СоставДокументов>");
  // This count is fixed at 1 because one НаличиеДокументов group follows; the number of documents
  // goes into the Количество inside that group.
  Element07(Window, "Количество", "1");
  Window.LineAdd("<НаличиеДокументов>");
  Element07(Window, "ТипДокумента", DocType);
  Element07(Window, "Количество", StrOfInt(Count));
  Window.LineAdd("</НаличиеДокументов>");
  Window.LineAdd("</СоставДокументов>");
  Element07(Window, "ДатаСоставления", Date);
}

void Insurer07Write(TFormEFFile &Window, const TInsurer07 &Insurer) {
  const auto element = [&Window](const std::string &Tag, const std::string &Value) {
    Element07(Window, Tag, Value);
  };
  Window.LineAdd("<НалоговыйНомер>");
  element("ИНН", Insurer.Inn);
  element("КПП", Insurer.Kpp);
  Window.LineAdd("</НалоговыйНомер>");
  // Trimmed before filling, since blanks would otherwise take up places of the number. Filling
  // with zeros on the right and then cutting gives an exact length: "12345" of a legal person
  // becomes "1234500000000", and an empty number becomes thirteen zeros.
  const std::string egrn = StrTrim(Insurer.Egrn);
  if (Insurer.Legal)
    element("КодЕГРЮЛ", StrLeft(StrPadRight(egrn, '0', 13), 13));
  else
    element("КодЕГРИП", StrLeft(StrPadRight(egrn, '0', 15), 15));
  element("Форма", StrToUpper(Insurer.Forma));
  element("НаименованиеОрганизации", StrToUpper(Insurer.Name));
  element("НаименованиеКраткое", StrToUpper(Insurer.ShortName));
  element("РегистрационныйНомер", StrToUpper(Insurer.RegNumber));
}

} // namespace pfrrecords
