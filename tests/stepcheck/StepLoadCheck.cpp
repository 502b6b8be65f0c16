#include "tests/stepcheck/StepTextCheck.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TCollection_HAsciiString.hxx>
#include <XSControl_WorkSession.hxx>

namespace stepcheck {

std::vector<std::string> LoadCheckFailures(const std::string& path) {
    std::vector<std::string> failures;
    try {
        STEPControl_Reader reader;
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) return {"the file cannot be read"};
        Interface_CheckIterator checks = reader.WS()->ModelCheckList();
        for (checks.Start(); checks.More(); checks.Next()) {
            const Handle(Interface_Check)& check = checks.Value();
            for (Standard_Integer k = 1; k <= check->NbFails(); ++k)
                failures.push_back(check->Fail(k)->ToCString());
        }
    } catch (const Standard_Failure& e) {
        failures.push_back(std::string("the reader failed: ") + e.GetMessageString());
    }
    return failures;
}

} // namespace stepcheck
