#include "host/Scripting.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Session.h"
#include "platform/Debug.h"

namespace vx {
namespace {

using Suite = abi::ActionDescriptorSuite;

// All values at once, as the text of a preset.
constexpr FourCCId kPresetTextKey = FourCC("pdRw");
// In the terminology, but without a parameter.
constexpr FourCCId kNoiseProfileKey = FourCC("kwYH");

// The items of the terminology's enumerations that stand for something other than 0.
constexpr struct {
    FourCCId type;
    FourCCId item;
    int value;
} kScriptEnums[] = {
    {FourCC("tpPs"), FourCC("psSm"), static_cast<int>(PortraitSize::Small)},
    {FourCC("tpPs"), FourCC("psMd"), static_cast<int>(PortraitSize::Medium)},
    {FourCC("tpPs"), FourCC("psLg"), static_cast<int>(PortraitSize::Large)},
    {FourCC("tpMm"), FourCC("mmWt"), static_cast<int>(MaskMatte::White)},
    {FourCC("tpMm"), FourCC("mmBl"), static_cast<int>(MaskMatte::Black)},
};

int MapScriptEnum(FourCCId item, FourCCId type) {
    for (const auto& row : kScriptEnums) {
        if (row.type == type && row.item == item) return row.value;
    }
    return 0;
}

// Owns one of the suite's descriptors, once a call has filled in `ref`.
struct Descriptor {
    explicit Descriptor(const Suite& descriptorSuite) : suite(descriptorSuite) {}
    ~Descriptor() {
        if (ref) suite.Free(ref);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const Suite& suite;
    abi::DescriptorRef ref = nullptr;
};

abi::SPErr ReadPresetText(const Descriptor& descriptor, CSession& session) {
    const auto& [suite, ref] = descriptor;
    abi::Boolean present = false;
    if (const abi::SPErr error = suite.HasKey(ref, kPresetTextKey, &present); error || !present) return error;
    std::int32_t length = 0;
    if (const abi::SPErr error = suite.GetDataLength(ref, kPresetTextKey, &length); error || length < 1)
        return error;

    std::string text(length, '\0');
    if (const abi::SPErr error = suite.GetData(ref, kPresetTextKey, text.data())) return error;
    session.LoadScriptText(text);
    return abi::kNoError;
}

void ReadConsoleFlag(const Descriptor& descriptor, CValueList& parameters) {
    const auto& [suite, ref] = descriptor;
    abi::Boolean present = false;
    std::int32_t flag = 0;
    if (suite.HasKey(ref, param::kRunFromConsole, &present) == 0 && present &&
        suite.GetInteger(ref, param::kRunFromConsole, &flag) == 0 && flag == 1)
        parameters.SetValue(param::kRunFromConsole, 1);
}

// Walks through the single keys with the host's classic procedures.
class CKeyReader {
public:
    CKeyReader(const abi::DescriptorParameters& scripting, const Descriptor& descriptor,
               CValueList& parameters)
        : m_procs(*scripting.readProcs), m_descriptor(descriptor), m_parameters(parameters) {
        for (const CValue& parameter : parameters) m_keys.push_back(parameter.GetId());
        m_keys.insert(m_keys.end(), {kNoiseProfileKey, 0});
        m_token = m_procs.open(scripting.descriptor, m_keys.data());
    }
    ~CKeyReader() {
        // Its result only says that some listed keys never came, which is the usual case.
        if (m_token) m_procs.close(m_token);
    }
    CKeyReader(const CKeyReader&) = delete;
    CKeyReader& operator=(const CKeyReader&) = delete;

    // False when the read could not be opened. A key that cannot be read keeps its value and costs no
    // other key.
    bool ReadAll() {
        if (!m_token) return false;
        FourCCId key = 0;
        FourCCId type = 0;
        std::int32_t flags = 0;
        while (m_procs.getKey(m_token, &key, &type, &flags)) {
            // The host hands back every stored key, the preset text and keys of other versions too.
            CValue* parameter = m_parameters.FindValue(key);
            if (!parameter) continue;
            if (const std::optional<int> value = ReadValue(*parameter, type))
                parameter->SetValue(parameter->Clamp(*value));
            else
                DebugPrint("Vellumatrix: the recorded value of %08X could not be read\r\n", key);
        }
        return true;
    }

private:
    // By the kind that the descriptor gives the key, which need not be the parameter's: a strict host
    // refuses a getter of another kind, a lenient one converts.
    std::optional<int> ReadValue(const CValue& parameter, FourCCId type) const {
        switch (type) {
        case abi::kTypeInteger: return ReadInteger(parameter);
        case abi::kTypeFloat: return ReadFloat(parameter);
        case abi::kTypeUnitFloat: return ReadUnitFloat(parameter);
        case abi::kTypeBoolean: return ReadBoolean();
        case abi::kTypeEnumerated: return ReadEnumerated(parameter);
        default: return std::nullopt;
        }
    }

    // In the parameter's units, truncated. A percentage is counted in percent whatever its unit.
    static std::optional<int> ToUnits(const CValue& parameter, double value) {
        if (std::isnan(value)) return std::nullopt;
        return static_cast<int>(
            std::clamp<double>(value / parameter.GetStep(), parameter.GetMin(), parameter.GetMax()));
    }

    std::optional<int> ReadInteger(const CValue& parameter) const {
        std::int32_t value = 0;
        if (m_procs.getInteger(m_token, &value)) return std::nullopt;
        return value / parameter.GetStep();
    }

    std::optional<int> ReadFloat(const CValue& parameter) const {
        double value = 0;
        if (m_procs.getFloat(m_token, &value)) return std::nullopt;
        return ToUnits(parameter, value);
    }

    std::optional<int> ReadUnitFloat(const CValue& parameter) const {
        FourCCId unit = 0;
        double value = 0;
        if (m_procs.getUnitFloat(m_token, &unit, &value)) return std::nullopt;
        return ToUnits(parameter, value);
    }

    std::optional<int> ReadBoolean() const {
        abi::Boolean value = false;
        if (m_procs.getBoolean(m_token, &value)) return std::nullopt;
        return value != 0;
    }

    std::optional<int> ReadEnumerated(const CValue& parameter) const {
        FourCCId type = 0;
        FourCCId item = 0;
        if (m_descriptor.suite.GetEnumerated(m_descriptor.ref, parameter.GetId(), &type, &item))
            return std::nullopt;
        return MapScriptEnum(item, type);
    }

    const abi::ReadDescriptorProcs& m_procs;
    const Descriptor& m_descriptor;
    CValueList& m_parameters;
    std::vector<FourCCId> m_keys;  // the host writes into the list until the read is closed
    abi::ReadToken m_token = nullptr;
};

abi::SPErr ReadDescriptor(const abi::DescriptorParameters& scripting, const Suite& suite, CSession& session) {
    Descriptor descriptor(suite);
    if (const abi::SPErr error = suite.HandleToDescriptor(scripting.descriptor, &descriptor.ref))
        return error;
    if (const abi::SPErr error = ReadPresetText(descriptor, session)) return error;
    ReadConsoleFlag(descriptor, session.GetValueList());
    if (scripting.readProcs && !CKeyReader(scripting, descriptor, session.GetValueList()).ReadAll())
        DebugPrint("Vellumatrix: the recorded values could not be read one by one\r\n");
    return abi::kNoError;
}

abi::SPErr PutValues(const Descriptor& descriptor, const CSession& session) {
    const auto& [suite, ref] = descriptor;
    const CValueList& parameters = session.GetValueList();
    const std::string text = session.SaveScriptText();
    const auto length = static_cast<std::int32_t>(text.size());
    if (const abi::SPErr error = suite.PutInteger(ref, param::kOutput, parameters.GetValue(param::kOutput)))
        return error;
    if (const abi::SPErr error = suite.PutData(ref, kPresetTextKey, length, text.data())) return error;
    return suite.PutInteger(ref, param::kNewLayerOpacity, parameters.GetValue(param::kNewLayerOpacity));
}

}  // namespace

void DisposeOfDescriptor(const abi::FilterRecord& record) {
    if (!record.descriptorParameters) return;
    const abi::Handle handle = std::exchange(record.descriptorParameters->descriptor, nullptr);
    if (handle && record.handleProcs) record.handleProcs->dispose(handle);
}

bool WantsDialog(const abi::FilterRecord& record) {
    return !record.descriptorParameters || record.descriptorParameters->playInfo == abi::PlayInfo::ShowDialog;
}

abi::OSErr ReadScriptingParameters(abi::FilterRecord& record, CHostSuites& suites, CSession& session) {
    const abi::DescriptorParameters* scripting = record.descriptorParameters;
    if (!scripting) return abi::kNoError;
    // Even with nothing to read: a refusal is better learnt now than after the user's work in the window.
    const Suite* suite = suites.Acquire<Suite>();
    if (!suite) {
        DisposeOfDescriptor(record);
        return abi::kHostInsufficient;
    }
    if (!scripting->descriptor) return abi::kNoError;

    const abi::SPErr error = ReadDescriptor(*scripting, *suite, session);
    DisposeOfDescriptor(record);
    return ToOSErr(error);
}

abi::OSErr WriteScriptingParameters(abi::FilterRecord& record, CHostSuites& suites, const CSession& session) {
    abi::DescriptorParameters* scripting = record.descriptorParameters;
    if (!scripting || !scripting->writeProcs) return abi::kNoError;
    const Suite* suite = suites.Acquire<Suite>();
    if (!suite) return abi::kHostInsufficient;

    Descriptor descriptor(*suite);
    abi::Handle handle = nullptr;
    abi::SPErr error = suite->Make(&descriptor.ref);
    if (!error) error = PutValues(descriptor, session);
    if (!error) error = suite->AsHandle(descriptor.ref, &handle);
    if (error) return ToOSErr(error);

    scripting->descriptor = handle;
    scripting->recordInfo = abi::RecordInfo::DialogOptional;
    return abi::kNoError;
}

}  // namespace vx
