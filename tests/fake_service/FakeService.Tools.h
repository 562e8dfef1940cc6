#pragma once
// The service's tools on the stand-in: POST "/tools/batch_imports" and
// "/tools/record_combiners" accept any body that wraps its content in
// "batch_import" / "record_combiner" (the journal keeps what was sent) and
// refuse anything else with 422.
#include "fake_service/FakeService.h"

void AddFakeTools(FakeService &service);
