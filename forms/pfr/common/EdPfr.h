#pragma once
// The pension fund's electronic document "ЭДПФР": a UTF-8 XML file with the byte-order mark,
// the declaration line, the root "ЭДПФР" carrying the form's namespaces, the report's own
// element and the service information, saved under the fund's file name. A form gives its
// namespaces and the form part of its file name as one table; its body is an element table of
// the kit's XML writer (forms/common/XmlStyles.h), whose element writers escape every value.
#include "forms/common/XmlStyles.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pfr {

// The host part of every namespace URI of the fund's files: the plain hypertext scheme, no
// port.
inline constexpr char NamespaceHost[] = "http://пф.рф";

// One namespace attribute of the root: its name and the path after the host, or a namespace
// of its own (another body's, as XML Schema) named in full.
struct TEdPfrNamespace {
  const char *Attr;
  const char *Path;
  bool OnHost = true;
};

// What a form declares of its envelope.
struct TEdPfrForm {
  std::vector<TEdPfrNamespace> Namespaces;
  std::string FilePart; // the form part of the file name: "СЗВ-М"
};

// The file's style: the declaration line and UTF-8 with the byte-order mark.
extern const TXmlStyle EdPfrStyle;

// The root row "ЭДПФР" at level 0 with the form's namespace attributes, in the table's order.
TXmlRow EdPfrRoot(const TEdPfrForm &Form);

// The keys of the service information's values and its rows, "СлужебнаяИнформация" at
// level 2 with its three leaves at level 4.
inline constexpr char EdPfrKeyGuid[] = "АФ:GUID";
inline constexpr char EdPfrKeyDateTime[] = "АФ:ДатаВремя";
inline constexpr char EdPfrKeyProgram[] = "АФ2:ПрограммаПодготовки";
std::vector<TXmlRow> EdPfrServiceRows();

// The service information of a window's fields: the GUID trimmed, the date and time, the
// program line of the plug-in.
struct TEdPfrService {
  std::string Guid, DateText, Time;
  std::string Module, Version; // "MonthlyRecords17a", "20180620"
};
void EdPfrServicePut(TXmlData &Data, const TEdPfrService &Service);

// A DD.MM.YYYY date as YYYY-MM-DD; a text that is no valid date rearranged character by
// character (7 to 10, "-", 4 to 5, "-", 1 to 2).
std::string EdPfrDate(const std::string &DateText);
// The offset the fund's files state for their moments.
inline constexpr char EdPfrOffset[] = "+03:00";
inline constexpr int64_t EdPfrOffsetSeconds = 3 * 3600;
// The date as YYYY-MM-DD, "T", the time as given and the offset.
std::string EdPfrDateTime(const std::string &DateText, const std::string &Time);
// A moment (seconds since 1970 UTC) on the clock of that offset, whatever the machine's zone:
// the date DD.MM.YYYY and the time hh:mm:ss.
struct TEdPfrMoment {
  std::string DateText, Time;
};
TEdPfrMoment EdPfrMomentAt(int64_t UtcSeconds);
TEdPfrMoment EdPfrNow();
// "ТОЛМ: " + module + " (" + YYYY.MM.DD + ")".
std::string EdPfrProgram(const std::string &Module, const std::string &Version);

// The fund's registration number is XXX-XXX-XXXXXX. Twelve digits typed with or without the
// dashes give that form; any other text comes back trimmed, as typed (house decision 10).
std::string PfrRegNumDashed(const std::string &RegNum);
// Whether the number, brought to the dashed form, has the fund's shape.
bool PfrRegNumValid(const std::string &RegNum);

// "ПФР_" regnum "_" PFR code "_" form part "_" YYYYMMDD "_" GUID ".XML"; the date is the
// trimmed date text as YYYYMMDD, today when it is no valid date.
std::string EdPfrFileName(const std::string &RegNum, const std::string &PfrCode,
                          const std::string &FilePart, const std::string &DateText,
                          const std::string &Guid);

// The file window of the fund's files: the lines are built by Write once the window shows,
// saved in UTF-8 with the byte-order mark under the prescribed name, the document folder
// being the save dialog's first folder. A close asked for while the lines are built cancels
// the build: the window says so and closes once the build has ended.
class TSpisXml : public TFormEFFile {
public:
  using TWrite = std::function<void(TSpisXml &Window)>;
  // The gauge runs over the persons and Parts steps besides (the parts of the document).
  TSpisXml(QWidget *Owner, std::string FileName, std::string Folder, int Persons, TWrite Write,
           int Parts = 1);

  void FormCloseQuery(bool &CanClose) override;
  void BitBtnCancelClick() override;
  void SaveDialogInit() override;
  void ProgressReset() override;
  void FileBuild() override;

  bool MayClose() const { return FMayClose; }
  bool CancelAsked() const { return FCancelAsked; }
  // A pause of the build in which the window repaints and a click on "&Закрыть" is taken.
  void MessagesLet();

private:
  std::string FFileName, FFolder;
  int FPersons;
  TWrite FWrite;
  int FParts;
  bool FMayClose = true;
  bool FCancelAsked = false;
};

} // namespace pfr
