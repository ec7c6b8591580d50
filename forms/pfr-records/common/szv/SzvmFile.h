#pragma once
// The SZV-M report as its file and its print read it, and its electronic document: the
// "ЭДПФР" envelope with the SZV-M namespaces, the report element, then the service
// information.
#include "forms/pfr-records/common/szv/SzvPersons.h"
#include "forms/pfr/common/EdPfr.h"

#include <string>
#include <vector>

namespace pfrrecords {

// The window's values, trimmed, with the codes of its lists, and the persons in the order
// the list shows them.
struct TSzvmReport {
  std::string RegNum, PfrCode, InsurerType, NameK, Inn, Kpp;
  std::string Period, Year, FormType;
  std::string DateText, Time, Guid;
  std::vector<TPerson> Persons;
};

// The namespaces and the form part of the file name.
extern const pfr::TEdPfrForm SzvmForm;
// The element table of the document, the declaration line aside.
const TXmlTable &SzvmTable();
// The values the table reads; Module and Version name the program of the service
// information.
TXmlData SzvmData(const TSzvmReport &Report, const std::string &Module, const std::string &Version);
// The file's name.
std::string SzvmFileName(const TSzvmReport &Report);
// The document's lines written into the file window.
void SzvmWrite(TFormEFFile &Window, const TSzvmReport &Report, const std::string &Module,
               const std::string &Version);

} // namespace pfrrecords
