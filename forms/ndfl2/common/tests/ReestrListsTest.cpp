// The register of an electronic file from its lists, read back through LibreOffice: the head of
// an organisation and of an entrepreneur, the rows, the totals of the income with two decimals
// and of the taxes whole, a name with a backslash and a brace, and a file without certificates.
#include "forms/common/RtfPage.h"
#include "forms/ndfl2/common/Reestr.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace ndfl2 {
namespace {

class ReestrListsTest : public ::testing::Test {
protected:
  // The register written into Reestr.rtf; its text.
  std::string Written(const TReestrHead &Head, const TReestrLists &Lists) {
    TLxFile file;
    file.FileNameSet(Tmp / "Reestr.rtf");
    file.Rewrite();
    file.Open();
    EXPECT_TRUE(file.Opened());
    TRtfPage page(file);
    ReestrListsWrite(page, Head, Lists,
                     {.AgentLabel = "Налоговый агент: ",
                      .Sender = true,
                      .CountLabel = "Количество представленных документов (Справок о доходах): ",
                      .Agent = "Подпись налогового агента ",
                      .Taken = "Дата принятия в налоговый орган ",
                      .Official = "Подпись работника налогового органа ",
                      .CaptionsHex = false});
    file.Close();
    return TOffice::Text(Tmp / "Reestr.rtf");
  }
  TTempFolder Tmp;
};

TReestrHead Head(const std::string &Agent, const std::string &Inn) {
  TReestrHead h;
  h.Year = "2010";
  h.Office = "7701";
  h.FileXml = "NO_NDFL2_7701_7701_7707083893770701001_20110210_1.xml";
  h.AgentName = Agent;
  h.AgentInn = Inn;
  h.SenderJob = "Бухгалтер";
  h.SenderName = "СИДОРОВА А.И.";
  return h;
}

bool Has(const std::string &Text, const std::string &Part) {
  return Text.find(Part) != std::string::npos;
}

TEST_F(ReestrListsTest, RowsAndTotals) {
  const TReestrLists lists = {{"1", "2"},   {"Иванов Иван Иванович", "Петров {П} \\ Петр"},
                              {"13", "13"}, {"100.50", "200.25"},
                              {"13", "26"}, {"13", "20"}};
  const std::string text = Written(Head("ООО Ромашка", "7707083893 / 770701001"), lists);
  for (const char *part :
       {"РЕЕСТР\nсведений о доходах физических лиц за 2010 год", "в ИФНС 7701",
        "Файл: NO_NDFL2_7701_7701_7707083893770701001_20110210_1.xml",
        "Налоговый агент: ООО Ромашка", "ИНН налогового агента: 7707083893 / 770701001",
        "Отправитель: Должность Бухгалтер ФИО СИДОРОВА А.И.",
        "Количество представленных документов (Справок о доходах): 2", "Представленные документы",
        "Иванов Иван Иванович", "Петров {П} \\ Петр", "300.75", "39", "33",
        "Подпись налогового агента", "Дата принятия в налоговый орган",
        "Подпись работника налогового органа", "\tМ.П.\n\n\nДата представления"})
    EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
  // The seal after a tab to the signatures' first stop, two empty lines after it.
  EXPECT_TRUE(Has(FileBytes(Tmp / "Reestr.rtf"),
                  "\\tx3969\\tx6804\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0{"
                  "\\fs18 \\par \\tab М.П.\\par \\par \\par }"));
}

// The income is added up cut, not rounded, to two decimals; the taxes whole.
TEST_F(ReestrListsTest, TotalsCutToTheirUnits) {
  const TReestrLists lists = {{"1", "2"},          {"А", "Б"},      {"13", "13"},
                              {"1000.555", "200"}, {"130", "12.9"}, {"26", ""}};
  const std::string text = Written(Head("ООО Ромашка", "7707083893 / 770701001"), lists);
  EXPECT_TRUE(Has(text, "Итого\n1200.55\n142\n26")) << text;
}

TEST_F(ReestrListsTest, AnEntrepreneurWithoutCertificates) {
  const std::string text = Written(Head("Петров Петр Петрович", "500100732259"), {});
  for (const char *part :
       {"Налоговый агент: Петров Петр Петрович", "ИНН налогового агента: 500100732259",
        "Количество представленных документов (Справок о доходах): 0", "исчисленная", "Итого"})
    EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
  EXPECT_FALSE(Has(text, " / ")) << text;
}

} // namespace
} // namespace ndfl2
