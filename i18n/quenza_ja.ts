<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
    <context>
        <name>AuthError</name>
        <message>
            <source>登录服务返回错误 (HTTP %1)。</source>
            <translation>ログインサービスがエラーを返しました (HTTP %1)。</translation>
        </message>
        <message>
            <source>网络错误：%1</source>
            <translation>ネットワークエラー：%1</translation>
        </message>
        <message>
            <source>登录服务响应异常，请重试。</source>
            <translation>ログインサービスの応答が異常です。もう一度お試しください。</translation>
        </message>
    </context>
    <context>
        <name>AuthFlowError</name>
        <message>
            <source>已取消登录。</source>
            <translation>ログインはキャンセルされました。</translation>
        </message>
        <message>
            <source>无法打开登录页面。</source>
            <translation>ログインページを開けませんでした。</translation>
        </message>
        <message>
            <source>登录未能保存：系统钥匙串没有响应，请稍后重试。</source>
            <translation>ログイン状態を保存できませんでした：システムのキーチェーンが応答しません。しばらくしてからもう一度お試しください。</translation>
        </message>
    </context>
    <context>
        <name>FeedbackService</name>
        <message>
            <source>翻译错误</source>
            <comment>feedback reason: mistranslation</comment>
            <translation>誤訳</translation>
        </message>
        <message>
            <source>漏译</source>
            <comment>feedback reason: omission</comment>
            <translation>訳抜け</translation>
        </message>
        <message>
            <source>数字错误</source>
            <comment>feedback reason: number error</comment>
            <translation>数字の誤り</translation>
        </message>
        <message>
            <source>语气不对</source>
            <comment>feedback reason: wrong tone</comment>
            <translation>語調が不自然</translation>
        </message>
        <message>
            <source>无法替换/插入译文</source>
            <comment>feedback reason: cannot replace or insert</comment>
            <translation>訳文を置換/挿入できない</translation>
        </message>
        <message>
            <source>其他</source>
            <comment>feedback reason: other</comment>
            <translation>その他</translation>
        </message>
    </context>
    <context>
        <name>Language</name>
        <message>
            <source>中文</source>
            <comment>language name: Chinese</comment>
            <translation>中国語</translation>
        </message>
        <message>
            <source>日本語</source>
            <comment>language name: Japanese</comment>
            <translation>日本語</translation>
        </message>
        <message>
            <source>English</source>
            <comment>language name: English</comment>
            <translation>英語</translation>
        </message>
        <message>
            <source>韩语</source>
            <comment>language name: Korean</comment>
            <translation>韓国語</translation>
        </message>
        <message>
            <source>繁体中文</source>
            <comment>language name: Traditional Chinese</comment>
            <translation>繁体字中国語</translation>
        </message>
        <message>
            <source>粤语</source>
            <comment>language name: Cantonese</comment>
            <translation>広東語</translation>
        </message>
        <message>
            <source>自动</source>
            <comment>auto-detect source language</comment>
            <translation>自動</translation>
        </message>
        <message>
            <source>罗马字</source>
            <comment>target: romaji transcription</comment>
            <translation>ローマ字</translation>
        </message>
        <message>
            <source>平假名</source>
            <comment>reading: hiragana transcription</comment>
            <translation>ひらがな</translation>
        </message>
    </context>
    <context>
        <name>NetworkCall</name>
        <message>
            <source>响应过大</source>
            <comment>error: response too large</comment>
            <translation>応答が大きすぎます</translation>
        </message>
    </context>
    <context>
        <name>NetworkErrorText</name>
        <message>
            <source>找不到服务器。</source>
            <comment>error: host not found</comment>
            <translation>サーバーが見つかりません。</translation>
        </message>
        <message>
            <source>服务器拒绝了连接。</source>
            <comment>error: connection refused</comment>
            <translation>サーバーが接続を拒否しました。</translation>
        </message>
        <message>
            <source>连接超时。</source>
            <comment>error: timed out</comment>
            <translation>接続がタイムアウトしました。</translation>
        </message>
        <message>
            <source>无法建立安全连接。</source>
            <comment>error: TLS handshake or certificate failed</comment>
            <translation>安全な接続を確立できません。</translation>
        </message>
        <message>
            <source>连接意外中断。</source>
            <comment>error: the server closed the connection</comment>
            <translation>接続が予期せず切断されました。</translation>
        </message>
    </context>
    <context>
        <name>TranslationError</name>
        <message>
            <source>无效响应</source>
            <comment>error: invalid response</comment>
            <translation>無効な応答</translation>
        </message>
        <message>
            <source>服务返回错误 (HTTP %1)。</source>
            <comment>error: http status</comment>
            <translation>サービスがエラーを返しました (HTTP %1)。</translation>
        </message>
        <message>
            <source>网络错误：%1</source>
            <comment>error: network</comment>
            <translation>ネットワークエラー：%1</translation>
        </message>
        <message>
            <source>未收到译文，请重试。</source>
            <comment>error: empty response</comment>
            <translation>翻訳を受信できませんでした。もう一度お試しください。</translation>
        </message>
        <message>
            <source>请求超时（模型可能正在加载，请重试）。</source>
            <comment>error: timeout</comment>
            <translation>リクエストがタイムアウトしました（モデルを読み込み中の可能性があります。もう一度お試しください）。</translation>
        </message>
        <message>
            <source>无法连接翻译服务，请检查网络或服务地址。</source>
            <comment>error: cannot connect</comment>
            <translation>翻訳サービスに接続できません。ネットワークまたはサービスのアドレスを確認してください。</translation>
        </message>
        <message>
            <source>服务返回错误：%1</source>
            <comment>error: service</comment>
            <translation>サービスがエラーを返しました：%1</translation>
        </message>
        <message>
            <source>服务返回错误 (HTTP %1)：%2</source>
            <comment>error: http status, then the service's own message</comment>
            <translation>サービスがエラーを返しました (HTTP %1)：%2</translation>
        </message>
        <message>
            <source>连接中断，译文不完整，请重试。</source>
            <comment>error: the reply broke off mid-way</comment>
            <translation>接続が途切れたため、訳文が不完全です。もう一度お試しください。</translation>
        </message>
    </context>
    <context>
        <name>quenza::AccountSettingsTab</name>
        <message>
            <source>账户</source>
            <translation>アカウント</translation>
        </message>
        <message>
            <source>已登录</source>
            <translation>ログイン中</translation>
        </message>
        <message>
            <source>登出</source>
            <translation>ログアウト</translation>
        </message>
        <message>
            <source>登录</source>
            <translation>ログイン</translation>
        </message>
        <message>
            <source>登录后即可使用 Quenza 云端翻译，用量与订阅随账户保存。</source>
            <translation>ログインすると Quenza クラウド翻訳を使えます。利用状況とサブスクリプションはアカウントに保存されます。</translation>
        </message>
    </context>
    <context>
        <name>quenza::DoubleShiftHint</name>
        <message>
            <source>Shift</source>
            <translation>Shift</translation>
        </message>
    </context>
    <context>
        <name>quenza::FeedbackForm</name>
        <message>
            <source>提交失败，请稍后再试</source>
            <translation>送信に失敗しました。しばらくしてから再試行してください</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>提交</source>
            <translation>送信</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>反馈译文问题</source>
            <translation>翻訳の問題を報告</translation>
        </message>
        <message>
            <source>问题类型</source>
            <translation>問題の種類</translation>
        </message>
        <message>
            <source>补充说明（可选）</source>
            <translation>補足説明（任意）</translation>
        </message>
        <message>
            <source>反馈经审核有效后，双倍返还本次消耗的额度。</source>
            <translation>報告が有効と確認されると、今回消費した枠の2倍が返還されます。</translation>
        </message>
        <message>
            <source>已提交，感谢反馈</source>
            <translation>送信しました。ご報告ありがとうございます</translation>
        </message>
        <message>
            <source>审核有效后将双倍返还本次消耗的额度。</source>
            <translation>有効と確認されると、消費した枠の2倍が返還されます。</translation>
        </message>
    </context>
    <context>
        <name>quenza::GeneralSettingsTab</name>
        <message>
            <source>外观</source>
            <translation>外観</translation>
        </message>
        <message>
            <source>跟随系统</source>
            <translation>システムに合わせる</translation>
        </message>
        <message>
            <source>中文</source>
            <translation>中国語</translation>
        </message>
        <message>
            <source>繁体中文</source>
            <translation>繁体字中国語</translation>
        </message>
        <message>
            <source>日本語</source>
            <translation>日本語</translation>
        </message>
        <message>
            <source>English</source>
            <translation>English</translation>
        </message>
        <message>
            <source>App 语言</source>
            <translation>アプリの言語</translation>
        </message>
        <message>
            <source>更改语言后需重启生效</source>
            <translation>言語の変更は再起動後に反映されます</translation>
        </message>
        <message>
            <source>立即重启</source>
            <translation>今すぐ再起動</translation>
        </message>
        <message>
            <source>浅色</source>
            <translation>ライト</translation>
        </message>
        <message>
            <source>深色</source>
            <translation>ダーク</translation>
        </message>
        <message>
            <source>主题</source>
            <translation>テーマ</translation>
        </message>
        <message>
            <source>快捷键</source>
            <translation>ショートカット</translation>
        </message>
        <message>
            <source>%1 ms</source>
            <translation>%1 ms</translation>
        </message>
        <message>
            <source>双击 Shift 间隔</source>
            <translation>Shift 2 回押しの間隔</translation>
        </message>
        <message>
            <source>行为</source>
            <translation>動作</translation>
        </message>
        <message>
            <source>失去焦点时关闭面板</source>
            <translation>フォーカスが外れたらパネルを閉じる</translation>
        </message>
        <message>
            <source>翻译完成后自动复制</source>
            <translation>翻訳が終わったら自動でコピー</translation>
        </message>
        <message>
            <source>保存翻译历史（仅本地）</source>
            <translation>翻訳履歴を保存（このコンピュータのみ）</translation>
        </message>
        <message>
            <source>开机自动启动</source>
            <translation>ログイン時に起動</translation>
        </message>
        <message>
            <source>朗读</source>
            <translation>読み上げ</translation>
        </message>
        <message>
            <source>翻译完成后自动朗读</source>
            <translation>翻訳が終わったら自動で読み上げ</translation>
        </message>
        <message>
            <source>语速</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>试听</source>
            <translation>試聴</translation>
        </message>
        <message>
            <source>日语语音</source>
            <translation>日本語の音声</translation>
        </message>
        <message>
            <source>自动（最佳）</source>
            <translation>自動（最適）</translation>
        </message>
        <message>
            <source>更好的音质可在「软件包管理器 → speech-dispatcher 语音」安装更多日语语音。</source>
            <translation>より高音質の音声は「パッケージマネージャー → speech-dispatcher の音声」で日本語音声を追加インストールできます。</translation>
        </message>
        <message>
            <source>正在加载语音…</source>
            <translation>音声を読み込み中…</translation>
        </message>
    </context>
    <context>
        <name>quenza::GlossarySettingsSection</name>
        <message>
            <source>术语表</source>
            <translation>用語集</translation>
        </message>
        <message>
            <source>翻译时源文出现的术语会按此表固定译法（中↔日 双向）。</source>
            <translation>原文に出てくる用語は、この表のとおりに訳されます（中↔日 双方向）。</translation>
        </message>
        <message>
            <source>添加术语</source>
            <translation>用語を追加</translation>
        </message>
        <message>
            <source>中文</source>
            <translation>中国語</translation>
        </message>
        <message>
            <source>日本語</source>
            <translation>日本語</translation>
        </message>
        <message>
            <source>删除</source>
            <translation>削除</translation>
        </message>
    </context>
    <context>
        <name>quenza::HistoryRowDelegate</name>
        <message>
            <source>%1 → %2</source>
            <extracomment>source and target language of a history entry</extracomment>
            <translation>%1 → %2</translation>
        </message>
        <message>
            <source>复制译文</source>
            <extracomment>help text of a history row's copy button</extracomment>
            <translation>訳文をコピー</translation>
        </message>
    </context>
    <context>
        <name>quenza::HistoryView</name>
        <message>
            <source>搜索原文或译文</source>
            <extracomment>placeholder of the history search field</extracomment>
            <translation>原文または訳文を検索</translation>
        </message>
        <message>
            <source>清空</source>
            <extracomment>clears the whole history</extracomment>
            <translation>消去</translation>
        </message>
        <message>
            <source>暂无翻译历史</source>
            <extracomment>empty history title</extracomment>
            <translation>翻訳履歴はありません</translation>
        </message>
        <message>
            <source>翻译会自动记录在本地。可在设置里关闭或清空。</source>
            <extracomment>empty history description</extracomment>
            <translation>翻訳は自動的にこのコンピュータに記録されます。設定でオフにしたり消去したりできます。</translation>
        </message>
        <message>
            <source>复制译文</source>
            <extracomment>context menu of a history row</extracomment>
            <translation>訳文をコピー</translation>
        </message>
        <message>
            <source>复制原文</source>
            <extracomment>context menu of a history row</extracomment>
            <translation>原文をコピー</translation>
        </message>
        <message>
            <source>删除</source>
            <extracomment>context menu of a history row</extracomment>
            <translation>削除</translation>
        </message>
        <message>
            <source>没有“%1”的结果</source>
            <extracomment>title of the history's no-results state; %1 is the search text</extracomment>
            <translation>“%1”に一致する結果はありません</translation>
        </message>
        <message>
            <source>请检查拼写或尝试新的搜索。</source>
            <extracomment>description of the history's no-results state</extracomment>
            <translation>スペルを確認するか、別の語で検索してください。</translation>
        </message>
    </context>
    <context>
        <name>quenza::HistoryWindowController</name>
        <message>
            <source>翻译历史</source>
            <extracomment>translation history window title</extracomment>
            <translation>翻訳履歴</translation>
        </message>
    </context>
    <context>
        <name>quenza::LoginView</name>
        <message>
            <source>登录 Quenza</source>
            <translation>Quenza にログイン</translation>
        </message>
        <message>
            <source>登录后即可使用 Quenza 云端翻译。</source>
            <translation>ログインすると Quenza クラウド翻訳を使えます。</translation>
        </message>
        <message>
            <source>关闭面板</source>
            <translation>閉じる</translation>
        </message>
    </context>
    <context>
        <name>quenza::LoginWindow</name>
        <message>
            <source>登录 Quenza</source>
            <translation>Quenza にログイン</translation>
        </message>
    </context>
    <context>
        <name>quenza::MicButton</name>
        <message>
            <source>语音输入</source>
            <translation>音声入力</translation>
        </message>
        <message>
            <source>停止语音输入</source>
            <translation>音声入力を停止</translation>
        </message>
        <message>
            <source>语音输入（说话转文字）</source>
            <translation>音声入力（話して文字に）</translation>
        </message>
    </context>
    <context>
        <name>quenza::OnboardingView</name>
        <message>
            <source>跳过</source>
            <extracomment>onboarding close button: skips the rest of the introduction</extracomment>
            <translation>スキップ</translation>
        </message>
        <message>
            <source>欢迎使用 Quenza</source>
            <translation>Quenza へようこそ</translation>
        </message>
        <message>
            <source>选中任意文字，**双击 Shift**，立即翻译。读懂、写出、回填，一气呵成。</source>
            <translation>テキストを選択して **Shift を2回押す** だけで、すぐに翻訳。読む、書く、書き戻すまで一気に。</translation>
        </message>
        <message>
            <source>开始</source>
            <translation>はじめる</translation>
        </message>
        <message>
            <source>现在就试试：双击 Shift 即可继续</source>
            <translation>今すぐ試す：Shift を2回押すと次へ進みます</translation>
        </message>
        <message>
            <source>登录</source>
            <translation>サインイン</translation>
        </message>
        <message>
            <source>你的用量与订阅随账户保存。</source>
            <translation>使用量とサブスクリプションはアカウントに保存されます。</translation>
        </message>
        <message>
            <source>继续</source>
            <translation>続ける</translation>
        </message>
        <message>
            <source>开启辅助功能</source>
            <translation>アクセシビリティをオンにする</translation>
        </message>
        <message>
            <source>Quenza 需要它来读取选中的文字、模拟粘贴回填。</source>
            <translation>Quenza は選択したテキストの読み取りと、貼り付けによる書き戻しにこれを使います。</translation>
        </message>
        <message>
            <source>已授权</source>
            <translation>許可済み</translation>
        </message>
        <message>
            <source>打开系统设置授权…</source>
            <translation>設定を開いて許可…</translation>
        </message>
        <message>
            <source>授权后会自动继续</source>
            <translation>許可すると自動で次へ進みます</translation>
        </message>
        <message>
            <source>稍后再说</source>
            <translation>あとで</translation>
        </message>
        <message>
            <source>准备就绪 🎉</source>
            <translation>準備完了 🎉</translation>
        </message>
        <message>
            <source>双击 Shift</source>
            <translation>Shift を2回</translation>
        </message>
        <message>
            <source>在选中文字 / 任意输入框唤起</source>
            <translation>選択したテキスト / 任意の入力欄で呼び出し</translation>
        </message>
        <message>
            <source>⌃⌥Q</source>
            <extracomment>the global shortcut Control-Alt-Q, written with the key symbols</extracomment>
            <translation>⌃⌥Q</translation>
        </message>
        <message>
            <source>助记快捷键，效果相同</source>
            <translation>覚えやすいショートカット。同じ働きです</translation>
        </message>
        <message>
            <source>菜单栏的「Q」里还有截图翻译与设置。</source>
            <translation>パネルの「Q」メニューには、スクリーンショット翻訳と設定もあります。</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>完了</translation>
        </message>
    </context>
    <context>
        <name>quenza::PanelErrorState</name>
        <message>
            <source>重试</source>
            <translation>再試行</translation>
        </message>
    </context>
    <context>
        <name>quenza::PanelFooter</name>
        <message>
            <source>朗读</source>
            <translation>読み上げ</translation>
        </message>
        <message>
            <source>复制译文</source>
            <translation>訳文をコピー</translation>
        </message>
        <message>
            <source>更多说法</source>
            <translation>ほかの言い方</translation>
        </message>
        <message>
            <source>反馈译文问题</source>
            <translation>翻訳の問題を報告</translation>
        </message>
        <message>
            <source>回复</source>
            <translation>返信</translation>
        </message>
        <message>
            <source>以对方原文为背景，撰写并翻译你的回复</source>
            <translation>相手の原文を背景に、返信を書いて翻訳します</translation>
        </message>
        <message>
            <source>历史</source>
            <translation>履歴</translation>
        </message>
        <message>
            <source>复用了本地历史中的相同翻译，未重新请求</source>
            <translation>ローカル履歴の同じ翻訳を再利用しました（再リクエストなし）</translation>
        </message>
        <message>
            <source>⌘↩ 替换原文</source>
            <translation>Ctrl+↩ 原文を置き換え</translation>
        </message>
        <message>
            <source>⌘↩ 插入到输入框</source>
            <translation>Ctrl+↩ 入力欄に挿入</translation>
        </message>
        <message>
            <source>已复制，粘到回复框</source>
            <translation>コピーしました。返信欄に貼り付けてください</translation>
        </message>
        <message>
            <source>⌘↩ 复制，粘到回复框</source>
            <translation>Ctrl+↩ コピーして返信欄に貼り付け</translation>
        </message>
        <message>
            <source>已复制</source>
            <translation>コピーしました</translation>
        </message>
        <message>
            <source>⌘↩ 复制</source>
            <translation>Ctrl+↩ コピー</translation>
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
            <translation>翻訳中</translation>
        </message>
    </context>
    <context>
        <name>quenza::PocketSphinxRecognizer</name>
        <message>
            <source>语音识别模型无法加载</source>
            <translation>音声認識モデルを読み込めませんでした</translation>
        </message>
        <message>
            <source>语音识别失败</source>
            <translation>音声認識に失敗しました</translation>
        </message>
    </context>
    <context>
        <name>quenza::QtMicrophoneInput</name>
        <message>
            <source>找不到麦克风</source>
            <translation>マイクが見つかりません</translation>
        </message>
        <message>
            <source>无法打开麦克风</source>
            <translation>マイクを開けませんでした</translation>
        </message>
    </context>
    <context>
        <name>quenza::RequestRoads</name>
        <message>
            <source>需要屏幕录制权限</source>
            <translation>画面収録の許可が必要です</translation>
        </message>
        <message>
            <source>「截图翻译」需要屏幕录制权限。请在系统设置→隐私与安全性→屏幕录制中开启 Quenza，然后重新启动 App。</source>
            <translation>「スクリーンショット翻訳」には画面収録の許可が必要です。システム設定→プライバシーとセキュリティ→画面収録で Quenza をオンにしてから、App を再起動してください。</translation>
        </message>
        <message>
            <source>打开系统设置</source>
            <translation>システム設定を開く</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>暂时无法确认登录状态</source>
            <translation>現在ログイン状態を確認できません</translation>
        </message>
        <message>
            <source>系统钥匙串没有响应，读不到你的登录信息。请确认钥匙串已解锁，稍后再试。</source>
            <translation>システムのキーチェーンが応答しないため、ログイン情報を読み取れません。キーチェーンのロックが解除されていることを確認し、しばらくしてからもう一度お試しください。</translation>
        </message>
    </context>
    <context>
        <name>quenza::ResultArea</name>
        <message>
            <source>输入文字，自动翻译。</source>
            <translation>入力すると自動で翻訳します。</translation>
        </message>
        <message>
            <source>生成说法…</source>
            <translation>言い換えを生成中…</translation>
        </message>
    </context>
    <context>
        <name>quenza::SessionVoice</name>
        <message>
            <source>语音输入需先开启系统「听写」：系统设置 ▸ 键盘 ▸ 听写。</source>
            <comment>voice needs dictation</comment>
            <translation>音声入力にはシステムの「音声入力」をオンにしてください：システム設定 ▸ キーボード ▸ 音声入力。</translation>
        </message>
    </context>
    <context>
        <name>quenza::SettingsView</name>
        <message>
            <source>通用</source>
            <translation>一般</translation>
        </message>
        <message>
            <source>翻译</source>
            <translation>翻訳</translation>
        </message>
        <message>
            <source>账户</source>
            <translation>アカウント</translation>
        </message>
    </context>
    <context>
        <name>quenza::SettingsWindowController</name>
        <message>
            <source>Quenza 设置</source>
            <extracomment>settings window title</extracomment>
            <translation>Quenza 設定</translation>
        </message>
    </context>
    <context>
        <name>quenza::SignInForm</name>
        <message>
            <source>邮箱</source>
            <translation>メールアドレス</translation>
        </message>
        <message>
            <source>发送验证码</source>
            <translation>確認コードを送信</translation>
        </message>
        <message>
            <source>或</source>
            <translation>または</translation>
        </message>
        <message>
            <source>用 Google 登录</source>
            <translation>Google でログイン</translation>
        </message>
        <message>
            <source>6 位验证码</source>
            <translation>6 桁の確認コード</translation>
        </message>
        <message>
            <source>登录</source>
            <translation>ログイン</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>发送中…</source>
            <translation>送信中…</translation>
        </message>
        <message>
            <source>验证码已发送到 %1，请查收邮箱。</source>
            <extracomment>OTP code sent to email</extracomment>
            <translation>%1 に確認コードを送信しました。メールをご確認ください。</translation>
        </message>
        <message>
            <source>登录中…</source>
            <translation>ログイン中…</translation>
        </message>
        <message>
            <source>正在等待浏览器中的登录…</source>
            <extracomment>shown while the web sign-in page is open in the browser</extracomment>
            <translation>ブラウザでのログインを待っています…</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>quenza::SpeechInputService</name>
        <message>
            <source>需要麦克风和语音识别权限</source>
            <translation>マイクと音声認識の権限が必要です</translation>
        </message>
        <message>
            <source>当前语言的语音识别暂不可用</source>
            <translation>現在の言語では音声認識をまだ利用できません</translation>
        </message>
    </context>
    <context>
        <name>quenza::SubscriptionSettingsSection</name>
        <message>
            <source>订阅</source>
            <translation>サブスクリプション</translation>
        </message>
        <message>
            <source>刷新</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Pro</source>
            <translation>Pro</translation>
        </message>
        <message>
            <source>免费档</source>
            <translation>無料プラン</translation>
        </message>
        <message>
            <source>本期于 %1 重置</source>
            <extracomment>billing period reset date</extracomment>
            <translation>%1 にリセット</translation>
        </message>
        <message>
            <source>管理订阅</source>
            <translation>サブスクリプションを管理</translation>
        </message>
        <message>
            <source>升级到 Pro</source>
            <translation>Pro にアップグレード</translation>
        </message>
        <message>
            <source>加载中…</source>
            <translation>読み込み中…</translation>
        </message>
        <message>
            <source>暂无订阅信息</source>
            <translation>サブスクリプション情報はありません</translation>
        </message>
    </context>
    <context>
        <name>quenza::TranslationPanelView</name>
        <message>
            <source>回复对方消息时，填入对方的话作为语境，译文更贴切</source>
            <translation>返信するときは相手のメッセージを文脈として入れると、より適切に訳せます</translation>
        </message>
        <message>
            <source>背景</source>
            <translation>背景</translation>
        </message>
        <message>
            <source>关闭面板</source>
            <translation>パネルを閉じる</translation>
        </message>
        <message>
            <source>打开设置</source>
            <translation>設定を開く</translation>
        </message>
        <message>
            <source>背景（可选，如对方的消息）</source>
            <translation>背景（任意。相手のメッセージなど）</translation>
        </message>
        <message>
            <source>清除</source>
            <translation>クリア</translation>
        </message>
        <message>
            <source>完成</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>%1 → %2</source>
            <extracomment>language pair in the panel header: source → target</extracomment>
            <translation>%1 → %2</translation>
        </message>
        <message>
            <source>已钉住（失焦不关闭）</source>
            <translation>固定中（フォーカスが外れても閉じない）</translation>
        </message>
        <message>
            <source>钉住</source>
            <translation>固定</translation>
        </message>
        <message>
            <source>翻译中…</source>
            <translation>翻訳中…</translation>
        </message>
        <message>
            <source>翻译</source>
            <translation>翻訳</translation>
        </message>
        <message>
            <source>⌘↩</source>
            <extracomment>shortcut shown beside the translate button</extracomment>
            <translation>Ctrl+↩</translation>
        </message>
    </context>
    <context>
        <name>quenza::TranslationSettingsTab</name>
        <message>
            <source>翻译服务</source>
            <translation>翻訳サービス</translation>
        </message>
        <message>
            <source>Quenza 云端</source>
            <translation>Quenza クラウド</translation>
        </message>
        <message>
            <source>自建后端（BYO）</source>
            <translation>独自のサービス（BYO）</translation>
        </message>
        <message>
            <source>后端</source>
            <translation>サービス</translation>
        </message>
        <message>
            <source>API 地址</source>
            <translation>API の URL</translation>
        </message>
        <message>
            <source>模型名</source>
            <translation>モデル名</translation>
        </message>
        <message>
            <source>API Key（可选）</source>
            <translation>API キー（任意）</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 秒</translation>
        </message>
        <message>
            <source>请求超时</source>
            <translation>リクエストのタイムアウト</translation>
        </message>
        <message>
            <source>把请求发往你自己的 OpenAI 兼容服务，登录态绝不外发。</source>
            <translation>リクエストはご自身の OpenAI 互換サービスに送られます。ログイン情報が送られることはありません。</translation>
        </message>
        <message>
            <source>由 Quenza 云端提供翻译，开箱即用。</source>
            <translation>Quenza クラウドが翻訳します。すぐに使えます。</translation>
        </message>
        <message>
            <source>实时翻译</source>
            <translation>リアルタイム翻訳</translation>
        </message>
        <message>
            <source>开启后边输入边翻译；关闭则按 ⌘↩ 或「翻译」按钮手动触发，更省用量。</source>
            <translation>オンにすると入力しながら翻訳します。オフでは ⌘↩ か「翻訳」ボタンで翻訳し、利用量を節約できます。</translation>
        </message>
        <message>
            <source>自建后端提示模板</source>
            <translation>独自サービス用のプロンプトテンプレート</translation>
        </message>
        <message>
            <source>可用变量：{{text}} {{target}} {{source}} {{style}} {{background}} {{glossary}}。仅 BYO（自建后端）时生效。</source>
            <translation>使える変数：{{text}} {{target}} {{source}} {{style}} {{background}} {{glossary}}。独自サービス（BYO）のときのみ有効です。</translation>
        </message>
        <message>
            <source>恢复默认模板</source>
            <translation>デフォルトのテンプレートに戻す</translation>
        </message>
        <message>
            <source>语言</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>我的语言</source>
            <translation>自分の言語</translation>
        </message>
        <message>
            <source>我用母语书写时，译成</source>
            <translation>自分の言語で書いたときの翻訳先</translation>
        </message>
        <message>
            <source>外语自动译成「我的语言」；当源文本身已是我的语言时，译成上面选的语言。每次翻译都可在面板里临时改方向。</source>
            <translation>外国語は「自分の言語」に翻訳されます。原文がすでに自分の言語なら、上で選んだ言語に翻訳します。方向は翻訳ごとにパネルで変更できます。</translation>
        </message>
        <message>
            <source>日语增强</source>
            <translation>日本語の補助</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>オフ</translation>
        </message>
        <message>
            <source>罗马音</source>
            <translation>ローマ字</translation>
        </message>
        <message>
            <source>平假名</source>
            <translation>ひらがな</translation>
        </message>
        <message>
            <source>读音显示</source>
            <translation>読みの表示</translation>
        </message>
        <message>
            <source>默认</source>
            <translation>標準</translation>
        </message>
        <message>
            <source>礼貌</source>
            <translation>丁寧</translation>
        </message>
        <message>
            <source>商务敬语</source>
            <translation>ビジネス敬語</translation>
        </message>
        <message>
            <source>书写日语风格</source>
            <translation>日本語の文体</translation>
        </message>
        <message>
            <source>写日语时显示中文回译（校验原意）</source>
            <translation>日本語を書くとき中国語の逆翻訳を表示（意味の確認）</translation>
        </message>
        <message>
            <source>仅在涉及日语时生效。</source>
            <translation>日本語が関わるときのみ有効です。</translation>
        </message>
        <message>
            <source>API Key 未能保存：系统钥匙串没有响应。</source>
            <translation>API キーを保存できませんでした：システムのキーチェーンが応答しません。</translation>
        </message>
    </context>
    <context>
        <name>quenza::TrayMenu</name>
        <message>
            <source>⚠️ 未授予辅助功能权限，双击 Shift 不可用</source>
            <translation>⚠️ アクセシビリティの許可がないため、Shift の 2 回押しは使えません</translation>
        </message>
        <message>
            <source>打开系统设置授权…</source>
            <translation>設定を開いて許可…</translation>
        </message>
        <message>
            <source>翻译面板</source>
            <translation>翻訳パネル</translation>
        </message>
        <message>
            <source>截图翻译</source>
            <translation>スクリーンショット翻訳</translation>
        </message>
        <message>
            <source>翻译历史…</source>
            <translation>翻訳履歴…</translation>
        </message>
        <message>
            <source>设置…</source>
            <translation>設定…</translation>
        </message>
        <message>
            <source>检查更新…</source>
            <translation>アップデートを確認…</translation>
        </message>
        <message>
            <source>关于</source>
            <translation>情報</translation>
        </message>
        <message>
            <source>版本历史…</source>
            <translation>バージョン履歴…</translation>
        </message>
        <message>
            <source>访问官网</source>
            <translation>公式サイトへ</translation>
        </message>
        <message>
            <source>登录…</source>
            <translation>サインイン…</translation>
        </message>
        <message>
            <source>登出</source>
            <translation>サインアウト</translation>
        </message>
        <message>
            <source>退出 Quenza</source>
            <translation>Quenza を終了</translation>
        </message>
        <message>
            <source>免费档</source>
            <extracomment>free plan</extracomment>
            <translation>無料プラン</translation>
        </message>
    </context>
    <context>
        <name>quenza::UpdateAvailableWindow</name>
        <message>
            <source>软件更新</source>
            <extracomment>title of the window that offers a new version</extracomment>
            <translation>ソフトウェア・アップデート</translation>
        </message>
        <message>
            <source>有新版本可用</source>
            <extracomment>headline of the window that offers a new version</extracomment>
            <translation>新しいバージョンがあります</translation>
        </message>
        <message>
            <source>更新说明</source>
            <extracomment>heading above the release notes of a new version</extracomment>
            <translation>リリースノート</translation>
        </message>
        <message>
            <source>版本历史</source>
            <extracomment>shows the version history from the update window</extracomment>
            <translation>バージョン履歴</translation>
        </message>
        <message>
            <source>跳过此版本</source>
            <extracomment>update window button</extracomment>
            <translation>このバージョンをスキップ</translation>
        </message>
        <message>
            <source>稍后提醒我</source>
            <extracomment>update window button</extracomment>
            <translation>あとで通知</translation>
        </message>
        <message>
            <source>下载更新</source>
            <extracomment>update window button; opens the download page in the browser</extracomment>
            <translation>アップデートをダウンロード</translation>
        </message>
        <message>
            <source>Quenza %1 已发布，你当前的版本是 %2。</source>
            <extracomment>%1 is the new version, %2 the version running now</extracomment>
            <translation>Quenza %1 が公開されました。現在のバージョンは %2 です。</translation>
        </message>
    </context>
    <context>
        <name>quenza::UpdateChecker</name>
        <message>
            <source>更新信息无法读取。</source>
            <extracomment>a user-initiated update check read a feed without any version</extracomment>
            <translation>アップデート情報を読み取れませんでした。</translation>
        </message>
        <message>
            <source>已是最新版本</source>
            <extracomment>a user-initiated update check found nothing newer</extracomment>
            <translation>最新バージョンです</translation>
        </message>
        <message>
            <source>Quenza %1 是目前的最新版本。</source>
            <extracomment>%1 is the version running now</extracomment>
            <translation>Quenza %1 が現在の最新バージョンです。</translation>
        </message>
        <message>
            <source>检查更新失败</source>
            <extracomment>a user-initiated update check failed; the error follows</extracomment>
            <translation>アップデートを確認できませんでした</translation>
        </message>
        <message>
            <source>软件更新</source>
            <extracomment>title of the window that offers a new version</extracomment>
            <translation>ソフトウェア・アップデート</translation>
        </message>
        <message>
            <source>好</source>
            <extracomment>closes the update check's notice</extracomment>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>quenza::UsageSettingsSection</name>
        <message>
            <source>用量统计</source>
            <translation>利用状況</translation>
        </message>
        <message>
            <source>翻译请求</source>
            <translation>翻訳リクエスト</translation>
        </message>
        <message>
            <source>输入 tokens</source>
            <translation>入力トークン</translation>
        </message>
        <message>
            <source>输出 tokens</source>
            <translation>出力トークン</translation>
        </message>
        <message>
            <source>合计 tokens</source>
            <translation>合計トークン</translation>
        </message>
        <message>
            <source>重置</source>
            <translation>リセット</translation>
        </message>
        <message>
            <source>%1 次</source>
            <extracomment>request count value</extracomment>
            <translation>%1 回</translation>
        </message>
        <message>
            <source>自 %1 起统计</source>
            <extracomment>tracking since date</extracomment>
            <translation>%1 から集計</translation>
        </message>
    </context>
    <context>
        <name>quenza::VersionHistoryView</name>
        <message>
            <source>无法加载版本历史</source>
            <extracomment>version history error title</extracomment>
            <translation>バージョン履歴を読み込めません</translation>
        </message>
        <message>
            <source>选择左侧版本查看更新说明</source>
            <extracomment>version history placeholder</extracomment>
            <translation>左のバージョンを選ぶとリリースノートが表示されます</translation>
        </message>
    </context>
    <context>
        <name>quenza::VersionHistoryWindowController</name>
        <message>
            <source>版本历史</source>
            <extracomment>version history window title</extracomment>
            <translation>バージョン履歴</translation>
        </message>
    </context>
</TS>
