/*
 * Runs the product inside this program: for each selector the entry makes a fresh environment, and
 * DispatchSelector gets from it a product whose filter uses the stages last given to LinkedModule.
 */
#include "bench/LinkedModule.h"

#include "app/Application.h"
#include "host/Selectors.h"
#include "imaging/skin/ImageVXFilter.h"
#include "platform/Files.h"
#include "support/WindowlessProduct.h"

namespace bench {
namespace {

using namespace vx;

// The entry captures nothing, so the stages reach CreateImageFilter through this variable. A
// second LinkedModule call also changes the filters that an earlier module makes from then on.
Kernels chosenKernels;

class CProduct final : public test::CWindowlessProduct {
public:
    using CWindowlessProduct::CWindowlessProduct;

    std::unique_ptr<CImageFilter> CreateImageFilter() override {
        return std::make_unique<CImageVXFilter>(GetApplication().GetSession().GetValueList(), chosenKernels);
    }
};

class CEnvironment final : public CModuleEnvironment {
public:
    // Accepts without using either argument.
    bool LocateModule(CHostSuites&, abi::PluginRef) override { return true; }
    CSettingsFolder GetSettingsFolder() override { return CSettingsFolder(GetUserDataFolder()); }
    std::unique_ptr<CApplicationFunction> CreateProduct(CApplication& application, CHostSuites&,
                                                        abi::PluginRef) override {
        return std::make_unique<CProduct>(application);
    }
};

}  // namespace

devhost::Module LinkedModule(const Kernels& kernels) {
    chosenKernels = kernels;
    return {.entry = [](abi::Selector selector, void* record, std::intptr_t*, abi::OSErr* result) {
        CEnvironment environment;
        DispatchSelector(environment, selector, record, result);
    }};
}

}  // namespace bench
