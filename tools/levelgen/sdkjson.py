"""JSON text in the form the game's SDK writes it: compact, members in the order given,
booleans as True and False, texts escaped per UTF-16 unit with lower-case hex digits.
The reader accepts that form and standard JSON alike."""
import json
import re


def _string(text):
    out = ['"']
    for ch in text:
        code = ord(ch)
        if ch == '"':
            out.append('\\"')
        elif ch == '\\':
            out.append('\\\\')
        elif ch == '\b':
            out.append('\\b')
        elif ch == '\t':
            out.append('\\t')
        elif ch == '\n':
            out.append('\\n')
        elif ch == '\f':
            out.append('\\f')
        elif ch == '\r':
            out.append('\\r')
        elif 32 <= code <= 126:
            out.append(ch)
        elif code > 0xFFFF:
            code -= 0x10000
            out.append('\\u%04x\\u%04x' % (0xD800 + (code >> 10), 0xDC00 + (code & 0x3FF)))
        else:
            out.append('\\u%04x' % code)
    out.append('"')
    return ''.join(out)


def dumps(value):
    if value is True:
        return 'True'
    if value is False:
        return 'False'
    if value is None:
        return 'null'
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        return repr(value)
    if isinstance(value, str):
        return _string(value)
    if isinstance(value, dict):
        return '{' + ','.join(_string(k) + ':' + dumps(v) for k, v in value.items()) + '}'
    if isinstance(value, (list, tuple)):
        return '[' + ','.join(dumps(v) for v in value) + ']'
    raise TypeError(f"cannot write {type(value).__name__}")


_TOKENS = re.compile(r'"(?:[^"\\]|\\.)*"|\b(True|False|Null)\b')


def _standardise(match):
    word = match.group(1)
    if word is None:
        return match.group(0)
    return {'True': 'true', 'False': 'false', 'Null': 'null'}[word]


def loads(text):
    """Parses SDK JSON text; raises ValueError when it is not JSON."""
    return json.loads(_TOKENS.sub(_standardise, text))
