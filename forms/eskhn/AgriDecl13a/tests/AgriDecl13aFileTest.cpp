// The 2013 declaration's XML file of format 5.02: the budget code's digits, the OKATO code
// without its comment, the period's code, the representative's numbers that the tick puts into
// the name, and the representative's document alone when no organisation represents.
#include "forms/eskhn/AgriDecl13a/tests/Golden13.h"
#include "forms/eskhn/common/tests/EshnDecls.h"
#include "forms/fns/common/TaxSender13.h"

namespace agridecl13a {
namespace {

using namespace eskhn;

TEshnDecl13 Organisation13() {
  TEshnDecl13 d;
  // The 2015 organisation's sender without reorganisation and representative organisation.
  d.Sender = OrganisationDecl().Sender;
  fns::TTaxSenderValues &s = d.Sender;
  s.ReorgCode = s.ReorgINN = s.ReorgKPP = "";
  s.AgentType = s.AgentUL = s.AgentINN = s.AgentKPP = "";
  s.AgentInName = false;
  d.FileUL = true;
  d.FileINN = "7728168971";
  d.FileKPP = "772801001";
  d.Date = "20.03.2014";
  d.PeriodText = fns::TaxPeriods13[1]; // the second period item, as the window holds it
  d.Year = "2013";
  d.Num = "0";
  d.PlaceText = "210 - По месту нахождения российской организации";
  d.Lines = {
      {"П1_001", "182 1 05 03010 01 1000 110 - Единый сельскохозяйственный налог (с 01.01.2011)"},
      {"П1_002", "45382000 Москва"}};
  d.Lines.insert(GoldenAmounts13().begin(), GoldenAmounts13().end());
  return d;
}

class AgriDecl13aFileTest : public TEshnFileFixture {
protected:
  std::string Written13(const TEshnDecl13 &Decl) {
    TFormD060File13 w(nullptr, Decl, FileGuid, Globals);
    w.FileBuild();
    w.SaveDialogInit();
    EXPECT_TRUE(w.FileSaveQuiet());
    return w.FileId;
  }
};

TEST_F(AgriDecl13aFileTest, Format502) {
  const std::string id = Written13(Organisation13());
  EXPECT_EQ(id, std::string("NO_ESHN_7708_7707_7728168971772801001_20140320_") + FileGuid);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden("AgriDecl13a", id + ".xml"));
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
}

// The 5.02 file's non-zero test takes the value written with the text's own decimals: "-0",
// "-0.00" and "0.0" are zero, so their attributes, the loss calculation and a loss year go.
TEST_F(AgriDecl13aFileTest, NegativeZerosAreZero) {
  const auto body = [this](const TEshnValues &Lines, const char *From) {
    TEshnDecl13 d = Organisation13();
    for (const auto &[key, value] : Lines)
      d.Lines[key] = value;
    const std::string xml = FileBytes(Doc + Written13(d) + ".xml");
    return xml.substr(std::min(xml.find(From), xml.size()));
  };
  EXPECT_EQ(body({{"П1_003", "-0.00"},
                  {"П1_004", "-0"},
                  {"П1_005", "300"},
                  {"П2_010", "-0"},
                  {"П2_020", "0.0"},
                  {"П2_040", "-0.0"},
                  {"П2.1_010", "-0"},
                  {"П2.1_120", "-0.00"},
                  {"П2.1_130", ""}},
                 "    <ЕСХН"),
            "    <ЕСХН КБК=\"18210503010011000110\" ОКАТО=\"45382000\" НалПУ=\"-300\">\r\n"
            "      <РасчНал НалБаза=\"200000\" СумНалИсчисл=\"9000\"/>\r\n"
            "    </ЕСХН>\r\n  </Документ>\r\n</Файл>\r\n");
  EXPECT_EQ(body({{"П2.1_030", "-0"}, {"П2.1_120", "-0"}, {"П2.1_130", ""}, {"П2.1_140", ""}},
                 "      <РасчУбытУмНБ"),
            "      <РасчУбытУмНБ>\r\n"
            "        <УбытПред УбытПредВс=\"70000\">\r\n"
            "          <УбытПредГод ГодУбыт=\"2011\" СумУбыт=\"30000\"/>\r\n"
            "        </УбытПред>\r\n"
            "      </РасчУбытУмНБ>\r\n    </ЕСХН>\r\n  </Документ>\r\n</Файл>\r\n");
}

// The numbers in the name: the ticked representative's when they pass their check, else the
// taxpayer's; an invalid date gives today's date.
TEST_F(AgriDecl13aFileTest, NumbersAndDateOfTheName) {
  struct TCase {
    const char *Name;
    std::function<void(TEshnDecl13 &)> Change;
    std::string Id;
  };
  const std::vector<TCase> cases = {
      {"no tick", [](TEshnDecl13 &D) { D.FileUL = false; },
       "NO_ESHN_7708_7707_7707083893770701001_20140320_"},
      {"a person's tick and INN",
       [](TEshnDecl13 &D) {
         D.FileUL = false;
         D.FileFL = true;
         D.FileINN = "500100732259";
       },
       "NO_ESHN_7708_7707_500100732259_20140320_"},
      {"an invalid date", [](TEshnDecl13 &D) { D.Date = "31.02.2014"; },
       "NO_ESHN_7708_7707_7728168971772801001_20160401_"},
  };
  for (const TCase &c : cases) {
    TEshnDecl13 d = Organisation13();
    c.Change(d);
    EXPECT_EQ(EshnFileId13Of(d, FileGuid).Id, c.Id + FileGuid) << c.Name;
  }
}

} // namespace
} // namespace agridecl13a
