// A small test-item plug-in, built in several variants (name, version,
// exports and layout stamp defined by the build) for the registry and
// sequence file tests.
#include <cstring>

#include "kitbase/PluginExports.h"
#include "kitbase/SubModuleLink.h"
#include "platform/moduleversion.h"

#if defined(ITEM_CALLS_GONE_FUNCTION)
// A function of a Kitbase the plug-in was built against that no library of
// the process gives.
namespace kitbase {
bool GoneFromKitbase(const char* reply);
}
#define GONE_FUNCTION_CALL(reply) kitbase::GoneFromKitbase(reply)
#else
#define GONE_FUNCTION_CALL(reply) false
#endif

namespace {

// A block whose last field has a default that zero bytes cannot fake, so a
// block grown from a shorter stored one shows where the defaults went.
struct Params {
    int32_t count;
    double level;
    char label[12];
    uint32_t tailMarker;
};
static_assert(sizeof(Params) == 32);

class TestItem : public TestItems {
public:
    LONG GetInitParamSize() override { return sizeof(Params); }
    void GetName(char* buffer, int length) override { strncpy(buffer, ITEM_NAME, static_cast<size_t>(length)); }
    void LoadDefaults(void* p) override {
        auto* params = static_cast<Params*>(p);
        params->count = 5;
        params->level = -12.5;
        strcpy(params->label, "<a&b>");
        params->tailMarker = 0x7E7E7E7Eu;
        if (GONE_FUNCTION_CALL(params->label)) params->count = 0;
    }
    void SaveParameter(void* link, void* p) override {
        auto* l = static_cast<SubModuleLink*>(link);
        auto* params = static_cast<Params*>(p);
        l->WriteParam("Count", params->count);
        l->WriteParam("Level (dBm)", params->level);
        l->WriteParam("Label", params->label);
        l->WriteParam("Tail Marker", params->tailMarker);
    }
    void LoadParameter(void* link, void* p) override {
        auto* l = static_cast<SubModuleLink*>(link);
        auto* params = static_cast<Params*>(p);
        l->ReadParam("Count", params->count, 0);
        l->ReadParam("Level (dBm)", params->level, 0.0);
        l->ReadParam("Label", params->label, sizeof(params->label), '\0');
        l->ReadParam("Tail Marker", params->tailMarker, 0u);
    }
};

}  // namespace

#if defined(ITEM_VERSION)
#define DECLARE_VERSION(...) TV_MODULE_VERSION(__VA_ARGS__)
DECLARE_VERSION(ITEM_VERSION);
#endif

#if defined(ITEM_INIT_RETURNS_NULL)
extern "C" __attribute__((visibility("default"))) TestItems* InitTestItem() { return nullptr; }
TV_TEST_ITEM_LAYOUT_EXPORT
#elif defined(ITEM_OTHER_LAYOUT) || defined(ITEM_WITHOUT_LAYOUT)
// A plug-in built against another layout of the link object and the item
// class, or against a Kitbase from before plug-ins told their layout: the
// exports such a Kitbase gave it.
extern "C" __attribute__((visibility("default"))) TestItems* InitTestItem() { return new (std::nothrow) TestItem; }
extern "C" __attribute__((visibility("default"))) void CloseTestItem(TestItems* item) { delete item; }
#if defined(ITEM_OTHER_LAYOUT)
extern "C" __attribute__((visibility("default"))) uint64_t TestItemLayout() { return kitbase::kLayoutStamp ^ 0x40; }
#endif
#elif !defined(ITEM_WITHOUT_INIT)
TV_TEST_ITEM_EXPORTS(TestItem)
#endif
