<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>AuthError</name>
        <message>
            <source>登录服务返回错误 (HTTP %1)。</source>
            <translation>登入服務傳回錯誤 (HTTP %1)。</translation>
        </message>
        <message>
            <source>网络错误：%1</source>
            <translation>網路錯誤：%1</translation>
        </message>
        <message>
            <source>登录服务响应异常，请重试。</source>
            <translation>登入服務回應異常，請重試。</translation>
        </message>
    </context>
    <context>
        <name>Language</name>
        <message>
            <source>中文</source>
            <comment>language name: Chinese</comment>
            <translation>中文</translation>
        </message>
        <message>
            <source>日本語</source>
            <comment>language name: Japanese</comment>
            <translation>日文</translation>
        </message>
        <message>
            <source>English</source>
            <comment>language name: English</comment>
            <translation>英文</translation>
        </message>
        <message>
            <source>韩语</source>
            <comment>language name: Korean</comment>
            <translation>韓文</translation>
        </message>
        <message>
            <source>繁体中文</source>
            <comment>language name: Traditional Chinese</comment>
            <translation>繁體中文</translation>
        </message>
        <message>
            <source>粤语</source>
            <comment>language name: Cantonese</comment>
            <translation>粵語</translation>
        </message>
        <message>
            <source>自动</source>
            <comment>auto-detect source language</comment>
            <translation>自動</translation>
        </message>
        <message>
            <source>罗马字</source>
            <comment>target: romaji transcription</comment>
            <translation>羅馬字</translation>
        </message>
        <message>
            <source>平假名</source>
            <comment>reading: hiragana transcription</comment>
            <translation>平假名</translation>
        </message>
    </context>
    <context>
        <name>TranslationError</name>
        <message>
            <source>无效响应</source>
            <comment>error: invalid response</comment>
            <translation>無效回應</translation>
        </message>
        <message>
            <source>服务返回错误 (HTTP %1)。</source>
            <comment>error: http status</comment>
            <translation>服務傳回錯誤 (HTTP %1)。</translation>
        </message>
        <message>
            <source>网络错误：%1</source>
            <comment>error: network</comment>
            <translation>網路錯誤：%1</translation>
        </message>
        <message>
            <source>未收到译文，请重试。</source>
            <comment>error: empty response</comment>
            <translation>未收到譯文，請重試。</translation>
        </message>
        <message>
            <source>请求超时（模型可能正在加载，请重试）。</source>
            <comment>error: timeout</comment>
            <translation>請求逾時（模型可能正在載入，請重試）。</translation>
        </message>
        <message>
            <source>无法连接翻译服务，请检查网络或服务地址。</source>
            <comment>error: cannot connect</comment>
            <translation>無法連線翻譯服務，請檢查網路或服務位址。</translation>
        </message>
    </context>
</TS>
