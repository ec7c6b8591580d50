/*
 * Writes one insurer's details as XML lines into the window's output, values escaped but tags as
 * given.
 */
#include "forms/pfr-records/common/Insurer07.h"

#include "framework/output/EFFile.h"
#include "framework/storage/LxStr.h"

namespace pfrrecords {

void Insurer07Write(TFormEFFile &Window, const TInsurer07 &Insurer) {
  const auto element = [&Window](const std::string &Tag, const std::string &Value) {
    Window.LineAdd("<" + Tag + ">" + XmlEscape(Value) + "</" + Tag + ">");
  };
  Window.LineAdd("<НалоговыйНомер>");
  element("ИНН", Insurer.Inn);
  element("КПП", Insurer.Kpp);
  Window.LineAdd("</НалоговыйНомер>");
  // The number is padded with zeros and cut to a fixed width: "123" goes out as "1230000000000"
  // for a legal entity, 15 characters otherwise. An empty one becomes all zeros.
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
