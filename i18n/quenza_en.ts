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
        <name>AuthFlowError</name>
        <message>
            <source>已取消登录。</source>
            <translation>Sign-in was cancelled.</translation>
        </message>
        <message>
            <source>无法打开登录页面。</source>
            <translation>Could not open the sign-in page.</translation>
        </message>
    </context>
    <context>
        <name>FeedbackService</name>
        <message>
            <source>翻译错误</source>
            <comment>feedback reason: mistranslation</comment>
            <translation>Mistranslation</translation>
        </message>
        <message>
            <source>漏译</source>
            <comment>feedback reason: omission</comment>
            <translation>Omission</translation>
        </message>
        <message>
            <source>数字错误</source>
            <comment>feedback reason: number error</comment>
            <translation>Wrong number</translation>
        </message>
        <message>
            <source>语气不对</source>
            <comment>feedback reason: wrong tone</comment>
            <translation>Wrong tone</translation>
        </message>
        <message>
            <source>无法替换/插入译文</source>
            <comment>feedback reason: cannot replace or insert</comment>
            <translation>Cannot replace or insert the translation</translation>
        </message>
        <message>
            <source>其他</source>
            <comment>feedback reason: other</comment>
            <translation>Other</translation>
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
    <context>
        <name>quenza::FeedbackForm</name>
        <message>
            <source>提交失败，请稍后再试</source>
            <translation>Sending failed, please try again later</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>提交</source>
            <translation>Submit</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>Done</translation>
        </message>
        <message>
            <source>反馈译文问题</source>
            <translation>Report a translation problem</translation>
        </message>
        <message>
            <source>问题类型</source>
            <translation>Problem type</translation>
        </message>
        <message>
            <source>补充说明（可选）</source>
            <translation>Details (optional)</translation>
        </message>
        <message>
            <source>反馈经审核有效后，双倍返还本次消耗的额度。</source>
            <translation>Once the report is confirmed, twice the quota this translation used is refunded.</translation>
        </message>
        <message>
            <source>已提交，感谢反馈</source>
            <translation>Sent, thank you for the report</translation>
        </message>
        <message>
            <source>审核有效后将双倍返还本次消耗的额度。</source>
            <translation>Once confirmed, twice the quota used will be refunded.</translation>
        </message>
    </context>
    <context>
        <name>quenza::MicButton</name>
        <message>
            <source>语音输入</source>
            <translation>Dictation</translation>
        </message>
        <message>
            <source>停止语音输入</source>
            <translation>Stop dictation</translation>
        </message>
        <message>
            <source>语音输入（说话转文字）</source>
            <translation>Dictation (speech to text)</translation>
        </message>
    </context>
    <context>
        <name>quenza::PanelErrorState</name>
        <message>
            <source>重试</source>
            <translation>Retry</translation>
        </message>
    </context>
    <context>
        <name>quenza::PanelFooter</name>
        <message>
            <source>朗读</source>
            <translation>Read aloud</translation>
        </message>
        <message>
            <source>复制译文</source>
            <translation>Copy translation</translation>
        </message>
        <message>
            <source>更多说法</source>
            <translation>More phrasings</translation>
        </message>
        <message>
            <source>反馈译文问题</source>
            <translation>Report a translation problem</translation>
        </message>
        <message>
            <source>回复</source>
            <translation>Reply</translation>
        </message>
        <message>
            <source>以对方原文为背景，撰写并翻译你的回复</source>
            <translation>Write and translate your reply, with their message as background</translation>
        </message>
        <message>
            <source>历史</source>
            <translation>History</translation>
        </message>
        <message>
            <source>复用了本地历史中的相同翻译，未重新请求</source>
            <translation>Reused the same translation from local history without a new request</translation>
        </message>
        <message>
            <source>⌘↩ 替换原文</source>
            <translation>Ctrl+↩ Replace original</translation>
        </message>
        <message>
            <source>⌘↩ 插入到输入框</source>
            <translation>Ctrl+↩ Insert into field</translation>
        </message>
        <message>
            <source>已复制，粘到回复框</source>
            <translation>Copied, paste into your reply</translation>
        </message>
        <message>
            <source>⌘↩ 复制，粘到回复框</source>
            <translation>Ctrl+↩ Copy, paste into your reply</translation>
        </message>
        <message>
            <source>已复制</source>
            <translation>Copied</translation>
        </message>
        <message>
            <source>⌘↩ 复制</source>
            <translation>Ctrl+↩ Copy</translation>
        </message>
        <message>
            <source>~%1 tok</source>
            <extracomment>token count of the translation</extracomment>
            <translation>~%1 tok</translation>
        </message>
    </context>
    <context>
        <name>quenza::PanelSpinner</name>
        <message>
            <source>翻译中</source>
            <translation>Translating</translation>
        </message>
    </context>
    <context>
        <name>quenza::PocketSphinxRecognizer</name>
        <message>
            <source>语音识别模型无法加载</source>
            <translation>The speech recognition model could not be loaded</translation>
        </message>
        <message>
            <source>语音识别失败</source>
            <translation>Speech recognition failed</translation>
        </message>
    </context>
    <context>
        <name>quenza::QtMicrophoneInput</name>
        <message>
            <source>找不到麦克风</source>
            <translation>No microphone found</translation>
        </message>
        <message>
            <source>无法打开麦克风</source>
            <translation>The microphone could not be opened</translation>
        </message>
    </context>
    <context>
        <name>quenza::ResultArea</name>
        <message>
            <source>输入文字，自动翻译。</source>
            <translation>Type to translate automatically.</translation>
        </message>
        <message>
            <source>生成说法…</source>
            <translation>Finding phrasings…</translation>
        </message>
    </context>
    <context>
        <name>quenza::SpeechInputService</name>
        <message>
            <source>需要麦克风和语音识别权限</source>
            <translation>Microphone and speech recognition permissions are required</translation>
        </message>
        <message>
            <source>当前语言的语音识别暂不可用</source>
            <translation>Speech recognition is not available for the current language yet</translation>
        </message>
    </context>
    <context>
        <name>quenza::TranslationPanelView</name>
        <message>
            <source>回复对方消息时，填入对方的话作为语境，译文更贴切</source>
            <translation>When replying, add their message as context for a more fitting translation</translation>
        </message>
        <message>
            <source>背景</source>
            <translation>Background</translation>
        </message>
        <message>
            <source>关闭面板</source>
            <translation>Close panel</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>Open Settings</translation>
        </message>
        <message>
            <source>背景（可选，如对方的消息）</source>
            <translation>Background (optional, e.g. their message)</translation>
        </message>
        <message>
            <source>清除</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>Done</translation>
        </message>
        <message>
            <source>%1 → %2</source>
            <extracomment>language pair in the panel header: source → target</extracomment>
            <translation>%1 → %2</translation>
        </message>
        <message>
            <source>已钉住（失焦不关闭）</source>
            <translation>Pinned (stays open when focus leaves)</translation>
        </message>
        <message>
            <source>钉住</source>
            <translation>Pin</translation>
        </message>
        <message>
            <source>翻译中…</source>
            <translation>Translating…</translation>
        </message>
        <message>
            <source>翻译</source>
            <translation>Translate</translation>
        </message>
        <message>
            <source>⌘↩</source>
            <extracomment>shortcut shown beside the translate button</extracomment>
            <translation>Ctrl+↩</translation>
        </message>
    </context>
    <context>
        <name>quenza::TranslationViewModel</name>
        <message>
            <source>语音输入需先开启系统「听写」：系统设置 ▸ 键盘 ▸ 听写。</source>
            <comment>voice needs dictation</comment>
            <translation>Voice input needs the system dictation turned on: System Settings ▸ Keyboard ▸ Dictation.</translation>
        </message>
    </context>
</TS>
