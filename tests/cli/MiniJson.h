#pragma once
// Just enough of a JSON reader to check the command line's output: it
// refuses anything that is not strict JSON, so a badly written object fails
// the test instead of being read loosely.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zevavir::test {

struct Json {
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    bool b = false;
    long long n = 0;
    std::string s;
    std::vector<Json> items;
    std::map<std::string, Json> fields;

    const Json& operator[](const std::string& key) const {
        auto it = fields.find(key);
        if (kind != Object || it == fields.end()) throw std::runtime_error("no field " + key);
        return it->second;
    }
    const Json& operator[](std::size_t i) const {
        if (kind != Array || i >= items.size()) throw std::runtime_error("no item");
        return items[i];
    }
    bool has(const std::string& key) const { return kind == Object && fields.count(key); }
};

class JsonParser {
public:
    static Json parse(const std::string& text) {
        JsonParser p(text);
        p.ws();
        Json v = p.value();
        p.ws();
        if (p.i_ != text.size()) throw std::runtime_error("text after the JSON value");
        return v;
    }

private:
    explicit JsonParser(const std::string& t) : t_(t) {}
    [[noreturn]] void fail(const char* why) {
        throw std::runtime_error(std::string(why) + " at " + std::to_string(i_));
    }
    void ws() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\r' || t_[i_] == '\t')) ++i_;
    }
    bool take(const char* word) {
        const std::string w(word);
        if (t_.compare(i_, w.size(), w) != 0) return false;
        i_ += w.size();
        return true;
    }
    Json value() {
        if (i_ >= t_.size()) fail("end of text");
        Json v;
        const char c = t_[i_];
        if (c == '{') {
            v.kind = Json::Object;
            ++i_;
            ws();
            if (take("}")) return v;
            for (;;) {
                ws();
                if (t_[i_] != '"') fail("key expected");
                const std::string key = string();
                ws();
                if (!take(":")) fail("':' expected");
                ws();
                if (v.fields.count(key)) fail("duplicate key");
                v.fields[key] = value();
                ws();
                if (take("}")) return v;
                if (!take(",")) fail("',' expected");
            }
        }
        if (c == '[') {
            v.kind = Json::Array;
            ++i_;
            ws();
            if (take("]")) return v;
            for (;;) {
                ws();
                v.items.push_back(value());
                ws();
                if (take("]")) return v;
                if (!take(",")) fail("',' expected");
            }
        }
        if (c == '"') {
            v.kind = Json::String;
            v.s = string();
            return v;
        }
        if (take("true")) { v.kind = Json::Bool; v.b = true; return v; }
        if (take("false")) { v.kind = Json::Bool; return v; }
        if (take("null")) return v;
        if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i_ + (c == '-' ? 1 : 0);
            while (end < t_.size() && t_[end] >= '0' && t_[end] <= '9') ++end;
            v.kind = Json::Number;
            v.n = std::stoll(t_.substr(i_, end - i_));
            i_ = end;
            return v;
        }
        fail("unexpected character");
    }
    std::string string() {
        ++i_;  // opening quote
        std::string out;
        while (i_ < t_.size() && t_[i_] != '"') {
            const auto c = static_cast<unsigned char>(t_[i_]);
            if (c < 0x20) fail("control character in a string");
            if (c != '\\') {
                out += t_[i_++];
                continue;
            }
            ++i_;
            const char e = t_[i_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                const unsigned cp = std::stoul(t_.substr(i_, 4), nullptr, 16);
                i_ += 4;
                if (cp >= 0xD800 && cp <= 0xDFFF) fail("surrogates are not expected here");
                if (cp < 0x80) out += char(cp);
                else if (cp < 0x800) { out += char(0xC0 | (cp >> 6)); out += char(0x80 | (cp & 0x3F)); }
                else { out += char(0xE0 | (cp >> 12)); out += char(0x80 | ((cp >> 6) & 0x3F)); out += char(0x80 | (cp & 0x3F)); }
                break;
            }
            default: fail("bad escape");
            }
        }
        if (i_ >= t_.size()) fail("unterminated string");
        ++i_;
        return out;
    }
    const std::string& t_;
    std::size_t i_ = 0;
};

}  // namespace zevavir::test
