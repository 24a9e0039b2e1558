<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>AuthError</name>
        <message>
            <source>登录服务返回错误 (HTTP %1)。</source>
            <translation>The sign-in service returned an error (HTTP %1).</translation>
        </message>
        <message>
            <source>网络错误：%1</source>
            <translation>Network error: %1</translation>
        </message>
        <message>
            <source>登录服务响应异常，请重试。</source>
            <translation>The sign-in service sent an unexpected response. Please try again.</translation>
        </message>
    </context>
    <context>
        <name>Language</name>
        <message>
            <source>中文</source>
            <comment>language name: Chinese</comment>
            <translation>Chinese</translation>
        </message>
        <message>
            <source>日本語</source>
            <comment>language name: Japanese</comment>
            <translation>Japanese</translation>
        </message>
        <message>
            <source>English</source>
            <comment>language name: English</comment>
            <translation>English</translation>
        </message>
        <message>
            <source>韩语</source>
            <comment>language name: Korean</comment>
            <translation>Korean</translation>
        </message>
        <message>
            <source>繁体中文</source>
            <comment>language name: Traditional Chinese</comment>
            <translation>Traditional Chinese</translation>
        </message>
        <message>
            <source>粤语</source>
            <comment>language name: Cantonese</comment>
            <translation>Cantonese</translation>
        </message>
        <message>
            <source>自动</source>
            <comment>auto-detect source language</comment>
            <translation>Auto</translation>
        </message>
        <message>
            <source>罗马字</source>
            <comment>target: romaji transcription</comment>
            <translation>Romaji</translation>
        </message>
        <message>
            <source>平假名</source>
            <comment>reading: hiragana transcription</comment>
            <translation>Hiragana</translation>
        </message>
    </context>
    <context>
        <name>TranslationError</name>
        <message>
            <source>无效响应</source>
            <comment>error: invalid response</comment>
            <translation>Invalid response</translation>
        </message>
        <message>
            <source>服务返回错误 (HTTP %1)。</source>
            <comment>error: http status</comment>
            <translation>The service returned an error (HTTP %1).</translation>
        </message>
        <message>
            <source>网络错误：%1</source>
            <comment>error: network</comment>
            <translation>Network error: %1</translation>
        </message>
        <message>
            <source>未收到译文，请重试。</source>
            <comment>error: empty response</comment>
            <translation>No translation was received. Please try again.</translation>
        </message>
        <message>
            <source>请求超时（模型可能正在加载，请重试）。</source>
            <comment>error: timeout</comment>
            <translation>The request timed out (the model may still be loading; please try again).</translation>
        </message>
        <message>
            <source>无法连接翻译服务，请检查网络或服务地址。</source>
            <comment>error: cannot connect</comment>
            <translation>Cannot connect to the translation service. Check your network or the service address.</translation>
        </message>
    </context>
</TS>
