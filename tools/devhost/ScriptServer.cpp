/*
 * Gives a module its scripting parameters: handles that hold descriptors, a suite that reads and
 * edits descriptors by key, and the classic procs that read them entry by entry. The callbacks are
 * plain functions without state and find the server through Current(). Handles, descriptor refs
 * and read tokens are lent from three separate pools, and the module must give back what it takes.
 * Finish collects the descriptor left in the record and then expects the pools to be empty.
 */
#include "devhost/ScriptServer.h"

#include <array>

namespace devhost {
namespace {

FourCCId TypeOf(const DescriptorValue& value) {
    // In the order of DescriptorValue.
    constexpr std::array kTypes = {abi::kTypeInteger,    abi::kTypeBoolean, abi::kTypeUnitFloat,
                                   abi::kTypeEnumerated, abi::kTypeRawData, abi::kTypeFloat};
    // Type and alternative must keep the same position, so a new alternative needs its entry at
    // the same place here. An index past the table throws.
    return kTypes.at(value.index());
}

// A flag counts as 0 or 1. Enumerated values and raw data have no number, which ReadNumber turns
// into an error.
std::optional<double> ToNumber(const DescriptorValue& value) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) return *integer;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* percent = std::get_if<Percent>(&value)) return percent->value;
    if (const auto* number = std::get_if<Float>(&value)) return number->value;
    return std::nullopt;
}

}  // namespace

CScriptServer::CScriptServer(const Options& options, abi::FilterRecord& record) : m_options(options) {
    m_handleProcs.dispose = [](abi::Handle handle) {
        Current().m_handles.TakeBack(handle, CCallback("dispose"));
        // Forgotten once it is disposed of, so that Finish does not take a handle found in the
        // record for the played one.
        if (handle == Current().m_played) Current().m_played = nullptr;
    };
    // The record keeps pointers to members of this object, so the server must stay in place while
    // the record is in use. Handles can be disposed of even with scripting off; the parameters are
    // then not set.
    record.handleProcs = &m_handleProcs;
    if (!options.scripting) return;

    if (options.descriptor) m_played = m_handles.Lend(*options.descriptor);
    m_parameters = {.playInfo = options.playInfo,
                    .recordInfo = abi::RecordInfo::NoDialog,
                    .descriptor = m_played,
                    .writeProcs = &m_writeProcs,
                    .readProcs = &m_readProcs};
    record.descriptorParameters = &m_parameters;
}

void CScriptServer::Finish(Report& report, bool started) {
    // Whatever handle is left in the record is the host's to take back. A handle other than the
    // played one is the module's recording. The played one may remain if the module never started;
    // otherwise the module should have disposed of it.
    if (const abi::Handle handle = m_parameters.descriptor) {
        const CCallback call("the recorded descriptor");
        if (handle == m_played && started)
            call.Refuse("the played descriptor was left in the record, never disposed of");
        if (const Descriptor* descriptor = m_handles.Find(handle, call)) {
            if (handle != m_played) report.recorded = *descriptor;
            // Follows the copy into the report, as the descriptor goes with its handle, and
            // precedes the counts below, which would otherwise list it as left over.
            m_handles.TakeBack(handle, call);
        }
    }
    report.recordInfo = m_parameters.recordInfo;
    CLedger::Current().ExpectNoneLeft(m_handles.GetCount(), "handles");
    CLedger::Current().ExpectNoneLeft(m_descriptors.GetCount(), "descriptors");
    CLedger::Current().ExpectNoneLeft(m_readers.GetCount(), "read tokens");
}

template <typename Body>
abi::SPErr CScriptServer::WithDescriptor(const char* name, abi::DescriptorRef ref, Body body) {
    // The lookup comes before the injected error, so a wrong ref is noticed in either case. On
    // failure the body does not run, and the caller's output variables stay as they were.
    const CCallback call(name);
    Descriptor* descriptor = Current().m_descriptors.Find(ref, call);
    if (!descriptor || call.InjectedError()) return abi::kSuiteBadParameter;
    return body(*descriptor);
}

template <typename Type, typename Body>
abi::SPErr CScriptServer::WithValue(const char* name, abi::DescriptorRef ref, FourCCId key, Body body) {
    // The type must match exactly, with no conversion such as ReadNumber makes. A missing key has
    // its own error code, so a module can tell it from a value of another type.
    return WithDescriptor(name, ref, [&](const Descriptor& descriptor) -> abi::SPErr {
        const DescriptorValue* value = FindValue(descriptor, key);
        if (!value) return abi::kMissingKey;
        if (!std::holds_alternative<Type>(*value)) return abi::kSuiteBadParameter;
        body(std::get<Type>(*value));
        return abi::kNoError;
    });
}

abi::ActionDescriptorSuite CScriptServer::MakeSuite() {
    using Ref = abi::DescriptorRef;
    // The entries not assigned below stay as TrappedTable sets them.
    auto suite = TrappedTable<abi::ActionDescriptorSuite>();
    suite.Make = [](Ref* ref) -> abi::SPErr {
        const CCallback call("Make");
        if (call.InjectedError()) return abi::kSuiteBadParameter;
        *ref = Current().m_descriptors.Lend({});
        return abi::kNoError;
    };
    suite.HandleToDescriptor = [](abi::Handle handle, Ref* ref) -> abi::SPErr {
        const CCallback call("HandleToDescriptor");
        // A null handle is refused without a lookup. The handle stays lent beside the new ref, so
        // the module has to dispose of the one and free the other.
        const Descriptor* stored = handle ? Current().m_handles.Find(handle, call) : nullptr;
        if (!stored || call.InjectedError()) return abi::kSuiteBadParameter;
        *ref = Current().m_descriptors.Lend(*stored);
        return abi::kNoError;
    };
    // The ref is not used up: it still needs Free, and the new handle must be disposed of or left
    // in the record for Finish.
    suite.AsHandle = [](Ref ref, abi::Handle* handle) {
        return WithDescriptor("AsHandle", ref, [&](const Descriptor& descriptor) {
            *handle = Current().m_handles.Lend(descriptor);
            return abi::kNoError;
        });
    };
    suite.Free = [](Ref ref) -> abi::SPErr {
        Current().m_descriptors.TakeBack(ref, CCallback("Free"));
        return abi::kNoError;
    };

    suite.HasKey = [](Ref ref, FourCCId key, abi::Boolean* has) {
        return WithDescriptor("HasKey", ref, [&](const Descriptor& descriptor) {
            *has = FindValue(descriptor, key) != nullptr;
            return abi::kNoError;
        });
    };
    suite.GetType = [](Ref ref, FourCCId key, FourCCId* type) {
        return WithDescriptor("GetType", ref, [&](const Descriptor& descriptor) {
            const DescriptorValue* value = FindValue(descriptor, key);
            // The type is written only for a key that exists; otherwise the caller's variable
            // keeps its old value.
            if (value) *type = TypeOf(*value);
            return value ? abi::kNoError : abi::kMissingKey;
        });
    };
    suite.GetInteger = [](Ref ref, FourCCId key, std::int32_t* out) {
        return WithValue<std::int32_t>("GetInteger", ref, key, [&](std::int32_t value) { *out = value; });
    };
    suite.GetEnumerated = [](Ref ref, FourCCId key, FourCCId* type, FourCCId* out) {
        return WithValue<Enumerated>("GetEnumerated", ref, key, [&](Enumerated item) {
            *type = item.type;
            *out = item.value;
        });
    };
    suite.GetDataLength = [](Ref ref, FourCCId key, std::int32_t* length) {
        return WithValue<std::string>("GetDataLength", ref, key, [&](const std::string& data) {
            *length = static_cast<std::int32_t>(data.size());
        });
    };
    suite.GetData = [](Ref ref, FourCCId key, void* bytes) {
        return WithValue<std::string>("GetData", ref, key, [&](const std::string& data) {
            // Copies the whole value and adds no terminating zero. The buffer's size is not passed
            // in, so the caller must provide at least what GetDataLength returned.
            data.copy(static_cast<char*>(bytes), data.size());
        });
    };

    suite.PutInteger = [](Ref ref, FourCCId key, std::int32_t value) {
        return WithDescriptor("PutInteger", ref, [&](Descriptor& descriptor) {
            PutValue(descriptor, key, value);
            return abi::kNoError;
        });
    };
    suite.PutData = [](Ref ref, FourCCId key, std::int32_t length, const void* bytes) {
        return WithDescriptor("PutData", ref, [&](Descriptor& descriptor) {
            // The length is given explicitly, so zero bytes inside the data are kept. It must not
            // be negative, and `bytes` must hold that many.
            PutValue(descriptor, key, std::string(static_cast<const char*>(bytes), length));
            return abi::kNoError;
        });
    };
    return suite;
}

// The classic getters convert between the kinds of number, unless the host is strict about `Kind`.
template <typename Kind, typename Number>
abi::OSErr CScriptServer::ReadNumber(const char* name, abi::ReadToken token, Number* number) {
    const CCallback call(name);
    const Reader* reader = Current().m_readers.Find(token, call);
    if (!reader) return abi::kParameterError;
    // `next` points past the entry that getKey handed out last, so the value to read is at next -
    // 1. Before the first getKey there is none.
    if (reader->next == 0) return call.Refuse("no key has been handed back yet");
    if (const abi::OSErr error = call.InjectedError()) return error;
    const DescriptorValue& stored = reader->descriptor[reader->next - 1].value;
    // A strict host refuses an integer to getFloat, say; otherwise a stored 5 is read as 5.0.
    if (Current().m_options.strictGetters && !std::holds_alternative<Kind>(stored))
        return abi::kParameterError;
    // Conversion to an integer cuts off the fraction, so 2.7 becomes 2. For a Boolean the value is
    // compared with 0 instead, so 0.5 counts as true.
    const std::optional<double> value = ToNumber(stored);
    if (!value) return abi::kParameterError;
    *number = std::is_same_v<Number, abi::Boolean> ? *value != 0 : static_cast<Number>(*value);
    return abi::kNoError;
}

abi::ReadDescriptorProcs CScriptServer::MakeReadProcs() {
    using Token = abi::ReadToken;
    auto procs = TrappedProcs<abi::ReadDescriptorProcs>(0);
    // `keys` is the module's own list of wanted keys, ended by zero, or null for none. The reader
    // keeps the pointer and getKey writes to the list, so it must stay valid until close.
    procs.open = [](abi::Handle handle, FourCCId* keys) -> Token {
        const CCallback call("open");
        const Descriptor* stored = Current().m_handles.Find(handle, call);
        return !stored || call.InjectedError() ? nullptr : Current().m_readers.Lend({*stored, keys});
    };
    procs.close = [](Token token) {
        const CCallback call("close");
        const Reader* reader = Current().m_readers.Find(token, call);
        if (!reader) return abi::kParameterError;
        abi::OSErr result = abi::kNoError;
        // getKey has struck out the wanted keys it came across, so one that remains was not read.
        // With A and B wanted and only A stored, the list ends as null type, B, and close reports
        // a missing key.
        for (const FourCCId* key = reader->wantedKeys; key && *key; ++key)
            if (*key != abi::kTypeNull) result = abi::kMissingKey;
        // After the loop, since the reader that holds the list goes with its token.
        Current().m_readers.TakeBack(token, call);
        return result;
    };
    procs.getKey = [](Token token, FourCCId* key, FourCCId* type, std::int32_t* flags) -> abi::Boolean {
        const CCallback call("getKey");
        Reader* reader = Current().m_readers.Find(token, call);
        // The end and an unknown token both return false and leave the outputs alone. At the end
        // `next` does not move, so the getters still read the last entry.
        if (!reader || reader->next == reader->descriptor.size()) return false;
        const DescriptorEntry& entry = reader->descriptor[reader->next++];
        *key = entry.key;
        *type = TypeOf(entry.value);
        *flags = 0;
        // Goes through to the end of the list, so a key that is listed twice is struck out twice.
        for (FourCCId* wanted = reader->wantedKeys; wanted && *wanted; ++wanted)
            if (*wanted == entry.key) *wanted = abi::kTypeNull;
        return true;
    };
    procs.getInteger = [](Token token, std::int32_t* value) {
        return ReadNumber<std::int32_t>("getInteger", token, value);
    };
    procs.getFloat = [](Token token, double* value) { return ReadNumber<Float>("getFloat", token, value); };
    procs.getBoolean = [](Token token, abi::Boolean* value) {
        return ReadNumber<bool>("getBoolean", token, value);
    };
    // The unit is given as percent whatever kind of number is stored, and is set even if the read
    // then fails.
    procs.getUnitFloat = [](Token token, FourCCId* unit, double* value) {
        *unit = abi::kUnitPercent;
        return ReadNumber<Percent>("getUnitFloat", token, value);
    };
    return procs;
}

}  // namespace devhost
