#include "models/reports/Model.Report.FinanceIndicator.h"

const TJsonFields<TReportFinanceIndicator> &TReportFinanceIndicator::Fields()
{
    using F = TJsonFields<TReportFinanceIndicator>;
    using T = TReportFinanceIndicator;
    static const F fields{
        F::Stored(&T::FId),          F::Stored(&T::FMonth),     F::Stored(&T::FStructureId),
        F::Stored(&T::FStructure),   F::Stored(&T::FCompanyId), F::Stored(&T::FCompany),
    };
    return fields;
}
