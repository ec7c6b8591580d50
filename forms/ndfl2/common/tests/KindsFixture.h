#pragma once
// The kind changes of an edition's module over a document of one certificate: what it offers
// for each kind, and each pair with the box it shows (or none), its answer and its result; the
// stored files stay byte for byte whatever the change.
#include "forms/common/KindConverter.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ndfl2 {

struct TKindsFixture : ::testing::Test {
  // People holds one certificate with Rate, Init the year Year and an ОКАТО.
  TKindsFixture(TKindTable Table, const char *RateKey, const char *Rate, const char *Year)
      : Converter{std::move(Table), [this] { return Main; }} {
    RecordsAppend(People, {{{"К", "Код"}}, {{"К", "1"}, {"ФФ", "Иванов"}, {RateKey, Rate}}});
    RecordsAppend(Init, {{{"К", "Основные"}, {"ГО", Year}, {"ПОКАТО", "45286555000"}}});
  }

  struct TOffer {
    const char *Kind;
    bool Possible;
    const char *List; // "untouched" where nothing is offered
  };
  void ExpectOffers(const std::vector<TOffer> &Cases) {
    for (const TOffer &c : Cases) {
      SCOPED_TRACE(c.Kind);
      std::string list = "untouched";
      EXPECT_EQ(Converter.VeveChangePossible(c.Kind, "|", list), c.Possible);
      EXPECT_EQ(list, c.List);
    }
  }

  struct TChange {
    const char *From, *To;
    int Answer;
    bool Changes;
    const char *Text = nullptr; // the box "Внимание!" shows; none is shown where nullptr
    const char *Button1 = "", *Button2 = "";
  };
  void ExpectChanges(const std::vector<TChange> &Cases) {
    const std::string people = FileBytes(People), init = FileBytes(Init);
    for (const TChange &c : Cases) {
      SCOPED_TRACE(std::string(c.From) + " " + c.To + " " + std::to_string(c.Answer));
      User.Calls.clear();
      if (c.Text)
        User.Answer(c.Answer);
      EXPECT_EQ(Converter.VeveChange(c.From, c.To), c.Changes);
      ASSERT_EQ(User.Calls.size(), c.Text ? 1u : 0u) << User.Seen();
      if (c.Text) {
        EXPECT_EQ(User.Calls[0].Caption, "Внимание!");
        EXPECT_EQ(User.Calls[0].Text, c.Text);
        EXPECT_EQ(User.Calls[0].Button1, c.Button1);
        EXPECT_EQ(User.Calls[0].Button2, c.Button2);
      }
      EXPECT_EQ(FileBytes(People), people);
      EXPECT_EQ(FileBytes(Init), init);
    }
  }

  TTempFolder Doc;
  std::string Main = Doc / "Main.LXB", People = Doc / "People.LXB", Init = Doc / "Init.LXB";
  TScriptedPrompt User;
  TKindConverter Converter;
};

// The box of a change that loses the sums.
inline constexpr const char *SumsLostText =
    "\rПреобразование будет выполнено\rс потерей сумм доходов, вычетов, налогов!\r";

} // namespace ndfl2
