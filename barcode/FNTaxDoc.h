#pragma once
// Printing an electronic report file with its barcode through the tax service's print object.
#include <string>

namespace tolmtdp {

// Creates the print object, gives it the templates folder and the receiving tax office's name
// and previews the file. Raises the object's error (an std::exception) when a step fails.
void TaxDocPrint(const std::string &Folder, const std::string &Param, const std::string &FileName);

} // namespace tolmtdp
