// The declaration's XML file of format 5.04: its name, its element tree byte for byte against
// golden files written from the format, xmllint on them, and the barcode hand-off.
#include "forms/eskhn/AgriDecl15a/Edition.h"
#include "forms/eskhn/common/tests/EshnDecls.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "platform/ui/UiText.h"

namespace agridecl15a {
namespace {

using namespace eskhn;

class AgriDeclFileTest : public TEshnFileFixture {};

TEST_F(AgriDeclFileTest, OrganisationByARepresentativeOrganisation) {
  const std::string id = Written(Declaration(), OrganisationDecl());
  EXPECT_EQ(id, std::string("NO_ESHN_7708_7707_7728168971772801001_20160320_") + FileGuid);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden("AgriDecl15a", id + ".xml"));
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
}

TEST_F(AgriDeclFileTest, EntrepreneurSigningHimself) {
  const std::string id = Written(Declaration(), EntrepreneurDecl());
  EXPECT_EQ(id, std::string("NO_ESHN_0000_5001_500100732259_20160401_") + FileGuid);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden("AgriDecl15a", id + ".xml"));
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
}

// A date that is no date gives today's date in the name while ДатаДок carries the field's
// text; an empty rate is written as "0"; a loss year without its amount is left out.
TEST_F(AgriDeclFileTest, OddValuesWrittenAsTheyAre) {
  TEshnDecl person = EntrepreneurDecl();
  person.Date = "31.02.2016";
  person.Lines["П2_045"] = "";
  std::string id = Written(Declaration(), person);
  EXPECT_EQ(id, std::string("NO_ESHN_0000_5001_500100732259_20160401_") + FileGuid);
  EXPECT_NE(FileBytes(Doc + id + ".xml").find("ДатаДок=\"31.02.2016\""), std::string::npos);
  EXPECT_NE(FileBytes(Doc + id + ".xml").find("Ставка=\"0\""), std::string::npos);

  TEshnDecl org = OrganisationDecl();
  org.Lines["П2.1_040Г"] = "2012";
  id = Written(Declaration(), org);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden("AgriDecl15a", id + ".xml"));
}

TEST_F(AgriDeclFileTest, RepresentativeOrganisationNamedForKindOneAsTyped) {
  AgentOrgExpected(Declaration());
}

// TolmTDP gets the templates folder, an empty tax office name and the saved file; a file that
// cannot be written starts nothing.
TEST_F(AgriDeclFileTest, BarcodeHandOff) {
  TFormD060File w(nullptr, Declaration(), OrganisationDecl(), FileGuid, Globals);
  w.FileBuild();
  BarcodeHandOffCheck(w, Golden("AgriDecl15a", w.FileId + ".xml"), "/N:\n");
}

// A name that still holds a control character fails the file: nothing written, no success told.
TEST_F(AgriDeclFileTest, AControlCharacterInAValueFailsTheFile) {
  TEshnDecl d = OrganisationDecl();
  d.Sender.NameUL = "ООО \"Поле\x1f\"";
  TFormD060File w(nullptr, Declaration(), d, FileGuid, Globals);
  w.FileBuild();
  EFFileControlCharRefusedExpect(w, "НаимОрг");
}

} // namespace
} // namespace agridecl15a
