#pragma once
// What the older plug-ins' exchange files share around their bodies: the 07.00 envelope as
// they write it, and the save dialog of a 07.00 file and of a flat 04.00 file set to the
// prescribed name, its filter and the document folder.
#include "forms/pfr/common/PfrXml.h"

#include <string>

class TLxSaveDialog;

namespace pfrrecords {

// "<ФайлПФР>" without xmlns, no indent, the pack "В составе файла".
pfr::TPfrEnvelope OlderEnvelope(const std::string &Program, const std::string &Version);

// The name is returned. Pack is the number as the name wants it (the 07.00 file: five digits).
std::string XmlSaveDialogSet(TLxSaveDialog &Dialog, const std::string &Year,
                             const std::string &RegNumber, const std::string &Pack,
                             const std::string &Folder);
// The same with the name given whole.
std::string XmlSaveDialogNameSet(TLxSaveDialog &Dialog, const std::string &FileName,
                                 const std::string &Folder);
std::string FlatSaveDialogSet(TLxSaveDialog &Dialog, const std::string &RegNumber,
                              const std::string &Pack, const std::string &Folder);

} // namespace pfrrecords
