#include "fake_service/FakeService.Tools.h"

namespace {

FakeHandler ToolHandler(const char *wrapper)
{
    return [wrapper](const FakeRequest &request) {
        const auto body = FakeObject::Parse(request.Body);
        return body && body->Find(wrapper) ? FakeReply::Success() : FakeReply::Failure(422);
    };
}

} // namespace

void AddFakeTools(FakeService &service)
{
    service.On("POST", "/tools/batch_imports", ToolHandler("batch_import"));
    service.On("POST", "/tools/record_combiners", ToolHandler("record_combiner"));
}
