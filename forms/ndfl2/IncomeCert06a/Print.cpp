#include "forms/ndfl2/IncomeCert06a/Print.h"

#include "forms/ndfl2/common/CertRtf10.h"

namespace incomecert06a {

namespace {

const ndfl2::TCertRtf10Layout Layout2006 = {
    .Appendix = {"Утверждена приказом ФНС России от 13.10.2006 № САЭ-3-04/706@"},
    .TerritoryLabel = "1.3. ОКАТО ",
    .Okato = true,
    .NumberFromFirst = true};

} // namespace

const ndfl2::TCertRtfWriter PrintWriter = ndfl2::CertRtf10Writer(Layout2006);

} // namespace incomecert06a
