#pragma once
// The DSV-3 register as the fund's exchange file of format 07.00: one pack that opens with the
// register's inventory (with its header: the payment order, the year, the rows and the three
// totals) and holds one employer's register document for each row, in the order shown.
#include "forms/common/XmlStyles.h"
#include "forms/pfr-records/common/dsv3/Dsv3Edition.h"
#include "forms/pfr-records/common/dsv3/Dsv3Row.h"
#include "forms/pfr/common/PfrXml.h"

#include <functional>
#include <string>
#include <vector>

namespace pfrrecords {

// The texts of the parameters window that the file and the print read, as they stand.
struct TDsv3Requisites {
  std::string Inn, Kpp, Forma, Name, ShortName, RegNumber;
  std::string Date;                   // of filling, DD.MM.YYYY
  std::string OrderNumber, OrderDate; // the payment order
  std::string OrderDone;              // the date the order was executed
  std::string PaymentYear;            // the period of payment
  std::string BossJob, BossName[3];   // the head: job, surname, first name, patronymic
  std::string BookJob, BookName[3];   // the chief accountant
};

// The pack element's attributes of the register's file.
extern const char Dsv3PackAttrs[];
// The envelope of an edition's file.
pfr::TPfrEnvelope Dsv3Envelope(const TDsv3Edition &Edition);
// The prescribed name: the year as given, the registration number as typed, the pack as five
// digits.
std::string Dsv3FileName(const std::string &Year, const std::string &RegNumber,
                         const std::string &Pack);

// The elements inside the pack, as the format describes them, and the values they read.
const TXmlTable &Dsv3Table();
// Pack is the five-digit pack number.
TXmlData Dsv3Data(const TDsv3Requisites &Requisites, const std::string &Pack,
                  const std::vector<TDsv3Row> &Rows);

// The writer window. Before it is shown the person list hands it the pack number, the year,
// the number of its lines and how to read the row of a line.
class TSpisXml : public pfr::TFormPfrXml {
public:
  explicit TSpisXml(const TDsv3Edition &Edition, QWidget *Owner = nullptr);

  TDsv3Requisites Requisites;
  std::string PackNumber;
  std::string Year;
  int LineCount = 0;
  // The row of list line Line (from 0, in the order shown); false when its card cannot be
  // read. A row that cannot be read fails the build: its file would count what it lacks.
  std::function<bool(int Line, TDsv3Row &Row)> RowRead;

  void ProgressReset() override;

protected:
  void BodyBuild() override;

private:
  const TDsv3Edition &Edition;
};

} // namespace pfrrecords
