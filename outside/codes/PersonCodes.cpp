// The lists of a person's particulars: the kinds of identity documents and the countries.
#include "outside/codes/Codes.h"

namespace codes {

namespace {

// Source: the appendix "Коды видов документов, удостоверяющих личность налогоплательщика" of
// the Federal Tax Service's orders on the income certificate, from the order of 17.11.2010
// No. ММВ-7-3/611@ on; listed from 2004, the first year a certificate of the house is made for,
// as the codes in use on them: a certificate of an earlier year names its passport too.
constexpr TCodeName DocumentTable[] = {
    {"03", "Свидетельство о рождении"},
    {"07", "Военный билет"},
    {"08", "Временное удостоверение, выданное взамен военного билета"},
    {"10", "Паспорт иностранного гражданина"},
    {"11", "Свидетельство о рассмотрении ходатайства о признании лица беженцем на территории "
           "Российской Федерации по существу"},
    {"12", "Вид на жительство в Российской Федерации"},
    {"13", "Удостоверение беженца"},
    {"14", "Временное удостоверение личности гражданина Российской Федерации"},
    {"15", "Разрешение на временное проживание в Российской Федерации"},
    {"18", "Свидетельство о предоставлении временного убежища на территории Российской "
           "Федерации"},
    {"21", "Паспорт гражданина Российской Федерации"},
    {"23", "Свидетельство о рождении, выданное уполномоченным органом иностранного государства"},
    {"24", "Удостоверение личности военнослужащего Российской Федерации"},
    {"91", "Иные документы"},
};

// Source: the All-Russian classifier of the countries of the world (OKSM), which follows
// ISO 3166: the numeric codes and short names, in the order of the codes.
constexpr TCodeName CountryTable[] = {
    {"031", "АЗЕРБАЙДЖАН"},
    {"051", "АРМЕНИЯ"},
    {"112", "БЕЛАРУСЬ"},
    {"156", "КИТАЙ"},
    {"233", "ЭСТОНИЯ"},
    {"250", "ФРАНЦИЯ"},
    {"268", "ГРУЗИЯ"},
    {"276", "ГЕРМАНИЯ"},
    {"398", "КАЗАХСТАН"},
    {"417", "КИРГИЗИЯ"},
    {"428", "ЛАТВИЯ"},
    {"440", "ЛИТВА"},
    {"498", "МОЛДОВА, РЕСПУБЛИКА"},
    {"643", "РОССИЯ"},
    {"704", "ВЬЕТНАМ"},
    {"762", "ТАДЖИКИСТАН"},
    {"795", "ТУРКМЕНИСТАН"},
    {"804", "УКРАИНА"},
    {"840", "СОЕДИНЕННЫЕ ШТАТЫ"},
    {"860", "УЗБЕКИСТАН"},
};

} // namespace

const char *const DocumentCodesFrom = "20040101";

std::span<const TCodeName> DocumentCodes() { return DocumentTable; }
std::span<const TCodeName> Countries() { return CountryTable; }

} // namespace codes
