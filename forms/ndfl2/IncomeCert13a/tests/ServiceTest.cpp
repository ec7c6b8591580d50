// The exchange data file of the 2013 form loaded into an open report through the list's
// Сервис menu: the log names each certificate as it came, with its new and its old code.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert13a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/tests/ExchangeFileLoad.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <gtest/gtest.h>

namespace incomecert13a {
namespace {

class ServiceTest : public TDocumentFixture {};

// Each piece of a line is trimmed where it meets the next, so a blank a stored name ends with
// stays between it and the next piece; empty names leave no blank behind.
TEST_F(ServiceTest, TheLoadsLineJoinsTheCardAsItHoldsIt) {
  const std::string exchange = Tmp / "NDFL2._nd";
  RecordsAppend(exchange, {{{"К", "Код"}, {"ФН", "Номер справки"}, {"СтавКол", "Ставки"}},
                           {{"К", "3"},
                            {"ФН", "1"},
                            {"ФTN", "7"},
                            {"ФФ", "Аксенов "},
                            {"ФИ", "Иван"},
                            {"ФО", "Иванович "}},
                           {{"К", "5"}, {"ФН", "2"}, {"ФФ", "Борисов"}}});
  const std::string log = LogOfRun(NewValues(), 0, [&exchange](TScriptedUser &U) {
    U.In("FormP050").Then([](QDialog *l) {
      l->findChild<QAction *>(QStringLiteral("MenuServiceLoad"))->trigger();
      ClickButton(l, "BitBtnCancel");
    });
    ndfl2::ExchangeFileLoadAnswered(U, exchange);
  });
  for (const char *line : {"    (1) Аксенов  Иван Иванович  (TN=7) К=(0) Старый=(3)",
                           "    (2) Борисов (TN=) К=(1) Старый=(5)"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "0")["ФО"], "Иванович ");
}

} // namespace
} // namespace incomecert13a
