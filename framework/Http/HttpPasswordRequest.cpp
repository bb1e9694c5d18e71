/*
 * Redeems a typed code against two services in turn, and checks mail addresses. OnButtonClick
 * passes the field's text to RedeemCheat, which splits and cleans it and posts the code to the
 * rewards service. A reply that yields no response, or one without bundles, leads on to
 * CallQuenCheat, which asks the QA service and runs the cheat JSON it returns. The request
 * functions are static and report through static events, which Awake relays to the component's own
 * callback lists.
 */
#include "framework/Http/HttpPasswordRequest.h"

#include "engine/core/Application.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/net/Url.h"
#include "engine/net/WWWForm.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include "framework/CheatsSystem/CheatsManager.h"
#include "framework/Core/Settings.h"
#include "framework/Http/QaCheatResponse.h"
#include "framework/Http/RewardResponseParser.h"
#include "framework/Net/HttpRequestCore.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace fw {
namespace {

// What a log shows of a reply: its start, so one reply never floods the log.
std::string Excerpt(const std::string& text) { return text.size() <= 200 ? text : text.substr(0, 200) + "..."; }

// Compares with a fixed set, so neither the locale nor a negative char matters, as they would with
// std::isspace.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Bytes of an allowed code character at `i`: ASCII letters, digits, '-', '_', '@', or ñ / Ñ.
std::size_t CodeCharAt(const std::string& s, std::size_t i) {
    // std::isalnum is undefined for negative values, which bytes from 0x80 up can have as plain
    // char.
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (std::isalnum(c) || c == '-' || c == '_' || c == '@') return 1;
    // In UTF-8, ñ is C3 B1 and Ñ is C3 91. Returning 2 lets the caller step over the whole letter.
    if (c == 0xC3 && i + 1 < s.size()) {
        unsigned char d = static_cast<unsigned char>(s[i + 1]);
        if (d == 0xB1 || d == 0x91) return 2;
    }
    return 0;
}

} // namespace

std::string HttpPasswordRequest::ToLowerCode(std::string s) {
    // ASCII letters and Ñ -> ñ; other bytes as they are.
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            s[i] = static_cast<char>(std::tolower(c));
        } else if (c == 0xC3 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x91) {
            // Only the second byte differs between the two letters, so the length stays the same:
            // "PIÑA" becomes "piña".
            s[i + 1] = static_cast<char>(0xB1);
            ++i;
        }
    }
    return s;
}

namespace {

std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b])) ++b;
    while (e > b && IsSpace(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

// The fields of the first row of comma-separated text (quotes may hold commas, line ends and
// doubled quotes).
std::vector<std::string> FirstCsvRow(std::string_view text) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                // Inside quotes a doubled quote stands for one and the quoting goes on; a single
                // one ends it.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            // A moved-from string has unspecified content, so it is cleared before the next field
            // is gathered.
            field.clear();
        } else if (c == '\r' || c == '\n') {
            break;
        } else {
            field += c;
        }
    }
    // The last field has no comma after it, so it is added here. The result therefore holds at
    // least one field, an empty one for blank text.
    fields.push_back(std::move(field));
    return fields;
}

} // namespace

std::pair<std::string, std::string> HttpPasswordRequest::SplitCode(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = CodeCharAt(text, i);
        if (n == 0) break;
        i += n;
    }
    std::size_t j = i;
    while (j < text.size() && IsSpace(text[j])) ++j;
    // With no blank after the run, the whole text is the code: "gold+5" stays in one piece, while
    // "gold 5, 6" gives "gold" and "5, 6".
    if (j == i) return {text, {}};
    // Parameters end at the first line break after they begin.
    std::size_t end = j;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    return {text.substr(0, i), text.substr(j, end - j)};
}

std::string HttpPasswordRequest::CleanParameters(const std::string& parameter) {
    if (parameter.empty()) return {};
    std::string clean;
    bool first = true;
    // Quotes are removed by the row reader and outer blanks by Trim: 5 , "x" becomes 5,x.
    for (const auto& f : FirstCsvRow(parameter)) {
        if (!first) clean += ',';
        clean += Trim(f);
        first = false;
    }
    return clean;
}

namespace {

bool IsAsciiAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsAsciiAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool IsLocalChar(char c) {
    // The dot is missing on purpose: IsValidEmail handles it itself to refuse doubled and trailing
    // ones.
    static const std::string_view extra = "-!#$%&'*+/=?^_`{|}~";
    return IsAsciiAlnum(c) || extra.find(c) != std::string_view::npos;
}

// letter-or-digit, then letters, digits, '_', '.', '-', ending with a letter or digit.
bool IsDomainHead(std::string_view d) {
    // The size is tested first because front() and back() are undefined on an empty view.
    if (d.size() < 2 || !IsAsciiAlnum(d.front()) || !IsAsciiAlnum(d.back())) return false;
    return std::all_of(d.begin(), d.end(), [](char c) { return IsAsciiAlnum(c) || c == '_' || c == '.' || c == '-'; });
}

// letters and dots, beginning and ending with a letter.
bool IsTopLevel(std::string_view d) {
    if (d.size() < 2 || !IsAsciiAlpha(d.front()) || !IsAsciiAlpha(d.back())) return false;
    return std::all_of(d.begin(), d.end(), [](char c) { return IsAsciiAlpha(c) || c == '.'; });
}

} // namespace

bool HttpPasswordRequest::IsValidEmail(std::string_view text) {
    if (text.empty() || text.front() == '.') return false;
    std::size_t i = 0;
    if (text.front() == '"') {
        for (i = 1; i < text.size() && text[i] != '"'; ++i) {
            char c = text[i];
            if (c == '\\') {
                if (i + 1 >= text.size()) return false;
                char e = text[i + 1];
                if (e != '"' && e != '\r' && e != '\\') return false;
                // Steps over the escaped character, so an escaped quote does not end the quoted
                // part.
                ++i;
            } else if (c == '\r') {
                return false;
            }
        }
        // Running off the end means that the closing quote never came.
        if (i >= text.size()) return false;
        ++i; // the closing quote
    } else {
        for (; i < text.size() && text[i] != '@'; ++i) {
            char c = text[i];
            if (c == '.') {
                if (i > 0 && text[i - 1] == '.') return false;
            } else if (!IsLocalChar(c)) {
                return false;
            }
        }
        // The loop refuses a dot only when another follows it, so one right before the "@" is
        // caught here.
        if (i > 0 && text[i - 1] == '.') return false;
    }
    if (i >= text.size() || text[i] != '@') return false;
    std::string_view domain = text.substr(i + 1);
    // Tries each dot as the border between head and ending. For "a1.b2.com" the first leaves
    // "b2.com", refused for its digit; the second gives "a1.b2" and "com", which pass.
    for (std::size_t dot = domain.find('.'); dot != std::string_view::npos; dot = domain.find('.', dot + 1))
        if (IsDomainHead(domain.substr(0, dot)) && IsTopLevel(domain.substr(dot + 1))) return true;
    return false;
}

int HttpPasswordRequest::GetCheatUses(const std::string& code) { return CheatsManager::GetCheatUses(code); }

std::string HttpPasswordRequest::RewardsURL() { return Settings::GetString(Settings::kRewardsUrl); }

std::string HttpPasswordRequest::QaServiceURL() { return Settings::GetString(Settings::kQaServiceUrl); }

void HttpPasswordRequest::Awake() {
    engine::Handle<HttpPasswordRequest> self(this);
    if (_acceptButton)
        _acceptButton->onClick.AddListener([self] {
            if (self) self->OnButtonClick();
        });
    successSubscription_ =
        OnSuccessCheat.Subscribe([this](const RewardResponse* reply) { OnRequestSuccess.Invoke(reply); });
    // A failed code and an unavailable service both reach the component's listeners as
    // OnRequestError; telling them apart takes the static events.
    failSubscription_ = OnFailCheat.Subscribe([this](const RewardResponse*) { OnRequestError.Invoke(); });
    unavailableSubscription_ = OnServiceUnavailable.Subscribe([this] { OnRequestError.Invoke(); });
}

std::string HttpPasswordRequest::inputText() const {
    // _inputField wins when both fields are set; SetInputText writes to both, so they then agree.
    if (_inputField) return _inputField->text();
    if (_inputFieldUI) return _inputFieldUI->text();
    return {};
}

void HttpPasswordRequest::SetInputText(const std::string& text) {
    if (_inputField) _inputField->SetText(text);
    if (_inputFieldUI) _inputFieldUI->SetText(text);
}

void HttpPasswordRequest::OnButtonClick() {
    // Checked before OnRequestStart, so listeners are not told of a start when no request can be
    // sent. RedeemCheat checks again because it can be called directly.
    if (HttpRequestCore::Instance() == nullptr) return;
    std::string text = inputText();
    if (text.empty()) return;
    OnRequestStart.Invoke();
    RedeemCheat(text);
}

void HttpPasswordRequest::RedeemCheat(const std::string& text) {
    HttpRequestCore* http = HttpRequestCore::Instance();
    if (http == nullptr) return;
    auto [rawCode, parameter] = SplitCode(text);
    std::string parameters = CleanParameters(parameter);
    std::string code = ToLowerCode(rawCode);

    // The form encodes its fields itself: the code goes out encoded once.
    engine::WWWForm form;
    form.AddField("uuid", engine::platform::Platform::deviceInfo()->uniqueIdentifier());
    form.AddField("reward", code);
    // code and parameters are captured by value, since the reply may come after this function has
    // returned.
    http->HTTPPOST(RewardsURL(), form, [code, parameters](const WebRequest& request) {
        if (!request.isDone) {
            OnFailCheat.Invoke(nullptr);
            return;
        }
        // A status of 404 also ends here, so an unknown code has to be answered with a normal
        // status to reach the QA service.
        if (request.error || request.responseCode >= 400) {
            // Unreachable or refusing: tell the player to try later, do not ask the QA service.
            engine::Log::Warning("Rewards service unavailable: " +
                                 (request.error ? *request.error : "status " + std::to_string(request.responseCode)));
            OnServiceUnavailable.Invoke();
            return;
        }
        auto parsed = RewardResponseParser::Parse(request.text);
        if (parsed.rejected) {
            engine::Log::Error("Cheats server response rejected: " + parsed.error + " " + request.text);
            return;
        }
        if (!parsed.response) {
            engine::Log::Warning("Cheats server response invalid " + request.text);
            CallQuenCheat(code, parameters);
            return;
        }
        // A well-formed reply without rewards counts as a code the service does not know.
        if (parsed.response->bundles.empty()) {
            CallQuenCheat(code, parameters);
            return;
        }
        engine::Log::Info("Success");
        parsed.response->code = code;
        // The pointer refers to a local object and is valid only during this call; a listener that
        // needs the reply later must copy it.
        OnSuccessCheat.Invoke(&*parsed.response);
    });
}

void HttpPasswordRequest::CallQuenCheat(const std::string& code, const std::string& parameters) {
    HttpRequestCore* http = HttpRequestCore::Instance();
    if (http == nullptr) return;
    std::vector<engine::HttpField> fields;
    // The device identifier is sent only when the stored flag is 1; a missing flag reads as 0.
    if (engine::PlayerPrefs::GetInt(kRegisteredDeviceKey, 0) == 1)
        fields.push_back({"dui", engine::platform::Platform::deviceInfo()->uniqueIdentifier()});
    fields.push_back({"bundleName", engine::Application::identifier()});
    fields.push_back({"version", engine::Application::version()});
    fields.push_back({"lrc", std::to_string(GetCheatUses(code))});
    if (!parameters.empty()) fields.push_back({"params", parameters});
    // The code becomes part of the path, and SplitCode may return any characters, so it is escaped
    // to keep a slash or a blank from changing the address.
    const std::string url = QaServiceURL() + kRedeemPath + engine::Url::Escape(code);
    http->HTTPGET(url, fields, [code](const WebRequest& request) {
        if (!request.isDone || request.error) {
            OnFailCheat.Invoke(nullptr);
            // The request can be unfinished without carrying an error, hence the empty fallback.
            engine::Log::Error("Error: " + request.error.value_or(std::string()));
            return;
        }
        QaCheatResponse reply;
        std::string error;
        const auto status = ParseQaCheatResponse(request.text, reply, error);
        if (status == engine::JsonParseStatus::Empty) {
            engine::Log::Warning("QuenCheats server response invalid " + Excerpt(request.text));
            OnFailCheat.Invoke(nullptr);
            return;
        }
        if (status != engine::JsonParseStatus::Ok) {
            engine::Log::Error("QuenCheats server response rejected: " + error + " " + Excerpt(request.text));
            return;
        }
        if (reply.success == 1) {
            engine::Log::Info("Success");
            // Listeners hear of the success before the cheat runs, so they cannot count on its
            // effects yet.
            OnSuccessCheat.Invoke(nullptr);
            if (cheatRunner)
                cheatRunner(reply.bundle.json, code);
            else
                CheatsManager::RedeemJSONCheats(reply.bundle.json, code);
        } else {
            OnFailCheat.Invoke(nullptr);
            engine::Log::Error("Error : " + Excerpt(request.text));
        }
    });
}

engine::JsonParseStatus ParseQaCheatResponse(std::string_view text, QaCheatResponse& out, std::string& error) {
    // A QA reply is a small object (success and a cheat bundle); more is refused unread.
    auto parsed = engine::ParseJson(text, engine::JsonLimits{kMaxQaReplyBytes, "QA reply"});
    if (parsed.status == engine::JsonParseStatus::Empty) return parsed.status;
    // Valid JSON of another kind, such as [1], is reported as Malformed too, with "not an object"
    // as the error.
    if (!parsed.ok() || !parsed.value.is_object()) {
        error = parsed.ok() ? std::string("not an object") : parsed.error;
        return engine::JsonParseStatus::Malformed;
    }
    // Ok tells only that the text was a JSON object; whether the cheat was accepted is read by the
    // caller from success.
    engine::TryReadJson(parsed.value, out);
    return engine::JsonParseStatus::Ok;
}

} // namespace fw
