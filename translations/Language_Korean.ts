<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>CalibrationManagerDialog</name>
    <message>
        <source>Calibrations (*.json)</source>
        <translation>보정 (*.json)</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>이름 있는 보정</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>이름 바꾸기…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>가져오기…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>내보내기…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Rename Calibration</source>
        <translation>보정 이름 바꾸기</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>새 이름:</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>보정 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Import Calibrations</source>
        <translation>보정 가져오기</translation>
    </message>
    <message>
        <source>Export Calibrations</source>
        <translation>보정 내보내기</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It is left as it is; before a calibration is saved, it is kept as %3.</source>
        <translation>보정 파일 %1을(를) 읽을 수 없습니다(%2). 파일은 그대로 둡니다. 보정을 저장하기 전에 %3(으)로 보관됩니다.</translation>
    </message>
    <message>
        <source>The calibrations file cannot be read</source>
        <translation>보정 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>No named calibrations</source>
        <translation>이름 있는 보정이 없습니다</translation>
    </message>
    <message>
        <source>Manage Calibrations…</source>
        <translation>보정 관리…</translation>
    </message>
    <message>
        <source>The calibrations file %1 cannot be read (%2). It was moved aside as %3.</source>
        <translation>보정 파일 %1을(를) 읽을 수 없습니다(%2). %3(으)로 옮겨 두었습니다.</translation>
    </message>
</context>
<context>
    <name>CalibrationStore</name>
    <message>
        <source>not valid JSON at byte %1: %2</source>
        <translation>바이트 %1에서 JSON이 올바르지 않습니다: %2</translation>
    </message>
    <message>
        <source>not a calibrations file</source>
        <translation>보정 파일이 아닙니다</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>더 새로운 버전의 프로그램에서 작성되었습니다</translation>
    </message>
    <message>
        <source>no list of calibrations</source>
        <translation>보정 목록이 없습니다</translation>
    </message>
    <message>
        <source>entry %1 has no name or no valid magnification</source>
        <translation>항목 %1에 이름이나 올바른 배율이 없습니다</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>The damaged calibrations file %1 could not be kept aside, so it was not replaced.</source>
        <translation>손상된 보정 파일 %1을(를) 따로 보관할 수 없어 교체하지 않았습니다.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved to %1: %2</source>
        <translation>보정을 %1에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>A calibration needs a name and a magnification of at least 1.</source>
        <translation>보정에는 이름과 1 이상의 배율이 필요합니다.</translation>
    </message>
    <message>
        <source>A calibration needs a name.</source>
        <translation>보정에는 이름이 필요합니다.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; 이름의 보정이 이미 있습니다.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 holds no calibrations: %2</source>
        <translation>%1에 보정이 없습니다: %2</translation>
    </message>
    <message>
        <source>The calibrations could not be exported to %1: %2</source>
        <translation>보정을 %1(으)로 내보낼 수 없습니다: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
</context>
<context>
    <name>CameraControlsDialog</name>
    <message>
        <source>Camera Controls</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>기본값으로 초기화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>연결된 카메라가 없습니다.</translation>
    </message>
    <message>
        <source>This camera offers no controls.</source>
        <translation>이 카메라에는 조정할 수 있는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Read only: the camera sets this itself.</source>
        <translation>읽기 전용: 카메라가 이 값을 직접 설정합니다.</translation>
    </message>
    <message>
        <source>Inactive: an automatic setting of the camera is in charge.</source>
        <translation>비활성: 카메라의 자동 설정이 이 값을 제어하고 있습니다.</translation>
    </message>
    <message>
        <source>The camera refused &quot;%1&quot; (%2).</source>
        <translation>카메라가 &quot;%1&quot;을(를) 거부했습니다(%2).</translation>
    </message>
    <message>
        <source>The camera refused %1 for &quot;%2&quot; (%3); it keeps %4.</source>
        <translation>카메라가 &quot;%2&quot;의 값 %1을(를) 거부했습니다(%3). %4 값이 유지됩니다.</translation>
    </message>
    <message>
        <source>The camera kept its own value for: %1.</source>
        <translation>카메라가 다음 항목에서 자체 값을 유지했습니다: %1.</translation>
    </message>
</context>
<context>
    <name>Composite</name>
    <message>
        <source>Focus stacking needs %1 to %2 photos; %3 were given.</source>
        <translation>초점 스태킹에는 사진 %1~%2장이 필요합니다. %3장이 주어졌습니다.</translation>
    </message>
    <message>
        <source>Stitching needs %1 to %2 photos; %3 were given.</source>
        <translation>스티칭에는 사진 %1~%2장이 필요합니다. %3장이 주어졌습니다.</translation>
    </message>
    <message>
        <source>No output file was named.</source>
        <translation>출력 파일을 지정하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1: the result can be written as .jpg, .png, .tif or .bmp only.</source>
        <translation>%1: 결과는 .jpg, .png, .tif 또는 .bmp로만 저장할 수 있습니다.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>%1의 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The result %1 would replace one of the photos.</source>
        <translation>결과 %1이(가) 사진 하나를 덮어쓰게 됩니다.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1을(를) 그림으로 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is %2 x %3 pixels, but %4 is %5 x %6: focus stacking needs photos of one size.</source>
        <translation>%1은(는) %2 x %3 픽셀이지만 %4은(는) %5 x %6 픽셀입니다. 초점 스태킹에는 크기가 같은 사진이 필요합니다.</translation>
    </message>
    <message>
        <source>The photos carry different magnifications; the result carries that of %1.</source>
        <translation>사진들의 배율이 다릅니다. 결과에는 %1의 배율이 기록됩니다.</translation>
    </message>
    <message>
        <source>The result could not be encoded for %1.</source>
        <translation>%1의 결과를 인코딩할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 could not be processed: %2</source>
        <translation>%1을(를) 처리할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 could not be aligned with %2: it does not seem to show the same scene.</source>
        <translation>%1을(를) %2에 맞춰 정렬할 수 없습니다. 같은 장면이 아닌 것 같습니다.</translation>
    </message>
    <message>
        <source>Merging photo %1 of %2</source>
        <translation>사진 %1/%2 병합 중</translation>
    </message>
    <message>
        <source>Aligning photo %1 of %2</source>
        <translation>사진 %1/%2 정렬 중</translation>
    </message>
    <message>
        <source>Composing the result</source>
        <translation>결과 구성 중</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Reading photo %1 of %2</source>
        <translation>사진 %1/%2 읽는 중</translation>
    </message>
    <message>
        <source>Matching photos: pair %1 of %2</source>
        <translation>사진 비교 중: 쌍 %1/%2</translation>
    </message>
    <message>
        <source>No photo shares enough detail with another to be placed; neighbouring photos should overlap by 15 % or more. Not placed: %1.</source>
        <translation>다른 사진과 공통 부분이 충분한 사진이 없어 배치할 수 없습니다. 이웃한 사진은 15 % 이상 겹쳐야 합니다. 배치되지 않음: %1.</translation>
    </message>
    <message>
        <source>These photos could not be placed: they do not share enough detail with the others (neighbouring photos should overlap by 15 % or more): %1.</source>
        <translation>다음 사진은 다른 사진과 공통 부분이 부족하여 배치할 수 없습니다(이웃한 사진은 15 % 이상 겹쳐야 합니다): %1.</translation>
    </message>
    <message>
        <source>Blending photo %1 of %2</source>
        <translation>사진 %1/%2 블렌딩 중</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2, but the photos carry %3. Write the result as %4.</source>
        <translation>%1 파일에는 최대 %2의 배율만 저장할 수 있지만 사진의 배율은 %3입니다. 결과를 %4(으)로 저장하십시오.</translation>
    </message>
    <message>
        <source>The magnification could not be stored in %1.</source>
        <translation>배율을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 실패: %2</translation>
    </message>
    <message>
        <source>Reading the photos</source>
        <translation>사진 읽기</translation>
    </message>
</context>
<context>
    <name>CompositeRun</name>
    <message>
        <source>Focus Stack</source>
        <translation>초점 스태킹</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>스티칭</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>시작하는 중</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>취소하는 중</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>전체 화면 모드를 끝내려면 Esc 키를 누르십시오</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>배율 조정</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>실제 치수:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>조정된 배율:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>조정된 배율을 측정 배율로 사용</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Measured length:</source>
        <translation>측정된 길이:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>보정하려면 길이 단위가 필요합니다. 픽셀 단위의 길이로는 물체의 크기를 알 수 없습니다. 먼저 단위 메뉴에서 mm, cm 또는 inch를 선택하십시오.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. Uncheck &quot;Use adjusted mag. as measure mag.&quot; to use it for this picture only.</source>
        <translation>사진에는 최대 %1의 배율만 저장할 수 있습니다. 이 이미지에만 사용하려면 &quot;조정된 배율을 측정 배율로 사용&quot;의 선택을 해제하십시오.</translation>
    </message>
    <message>
        <source>Save as named calibration…</source>
        <translation>이름 있는 보정으로 저장…</translation>
    </message>
    <message>
        <source>Saved as named calibration &quot;%1&quot;.</source>
        <translation>이름 있는 보정 &quot;%1&quot;(으)로 저장했습니다.</translation>
    </message>
    <message>
        <source>There is already a calibration named &quot;%1&quot;. Replace it?</source>
        <translation>&quot;%1&quot; 이름의 보정이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>십자선</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>사진 폴더</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>동영상 폴더</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>정보...</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>320*240</source>
        <translation>320*240</translation>
    </message>
    <message>
        <source>640*480</source>
        <translation>640*480</translation>
    </message>
    <message>
        <source>720*480</source>
        <translation>720*480</translation>
    </message>
    <message>
        <source>720*480 (D1)</source>
        <translation>720*480 (D1)</translation>
    </message>
    <message>
        <source>800*600</source>
        <translation>800*600</translation>
    </message>
    <message>
        <source>1280*720</source>
        <translation>1280*720</translation>
    </message>
    <message>
        <source>1280*960</source>
        <translation>1280*960</translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation>1280*1024</translation>
    </message>
    <message>
        <source>1920*1080</source>
        <translation>1920*1080</translation>
    </message>
    <message>
        <source>1600*1200</source>
        <translation>1600*1200</translation>
    </message>
    <message>
        <source>2048*1536</source>
        <translation>2048*1536</translation>
    </message>
    <message>
        <source>2320*1744</source>
        <translation>2320*1744</translation>
    </message>
    <message>
        <source>2592*1944</source>
        <translation>2592*1944</translation>
    </message>
    <message>
        <source>2816*2112 (6M)</source>
        <translation>2816*2112 (6M)</translation>
    </message>
    <message>
        <source>3072*2304 (7M)</source>
        <translation>3072*2304 (7M)</translation>
    </message>
    <message>
        <source>3264*2448 (8M)</source>
        <translation>3264*2448 (8M)</translation>
    </message>
    <message>
        <source>3488*2616 (9M)</source>
        <translation>3488*2616 (9M)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Language_Eng</source>
        <translation>Language_Eng</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Language_German</source>
        <translation>Language_German</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Language_French</source>
        <translation>Language_French</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Language_Spanish</source>
        <translation>Language_Spanish</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Language_Russian</source>
        <translation>Language_Russian</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Language_Italian</source>
        <translation>Language_Italian</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Language_Portuguese</source>
        <translation>Language_Portuguese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Language_Dutch</source>
        <translation>Language_Dutch</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Language_Polski</source>
        <translation>Language_Polski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Language_Japanese</source>
        <translation>Language_Japanese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Language_Korean</source>
        <translation>Language_Korean</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Language_Chinese</source>
        <translation>Language_Chinese</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Language_Ukrainian</source>
        <translation>Language_Ukrainian</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lietuvių</translation>
    </message>
    <message>
        <source>Language_Lithuanian</source>
        <translation>Language_Lithuanian</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Language_Hungarian</source>
        <translation>Language_Hungarian</translation>
    </message>
    <message>
        <source>The photo could not be saved to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>사진을 다음 위치에 저장할 수 없습니다.
%1
폴더가 있는지, 쓰기 권한이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
Please check that the folder exists and that you may write to it.</source>
        <translation>동영상을 다음 위치에 녹화할 수 없습니다.
%1
폴더가 있는지, 쓰기 권한이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Select Image Files</source>
        <translation>이미지 파일 선택</translation>
    </message>
    <message>
        <source>Jpeg Files (*.jpg);;PNG file(*.png)</source>
        <translation>JPEG 파일 (*.jpg);;PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>저장된 배율이 없습니다.
먼저 보정을 실행하십시오!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>배율: </translation>
    </message>
    <message>
        <source>No device detected, please connect your Microscope directly to your PC USB port!</source>
        <translation>장치가 감지되지 않았습니다. 현미경을 PC의 USB 포트에 직접 연결하십시오!</translation>
    </message>
    <message>
        <source>The microscope was found, but its camera could not be opened.
Please check that you may use the camera (membership of the &quot;video&quot; group) and that no other program is using it.</source>
        <translation>현미경을 찾았지만 카메라를 열 수 없습니다.
카메라 사용 권한(&quot;video&quot; 그룹 구성원)이 있는지, 다른 프로그램이 카메라를 사용하고 있지 않은지 확인하십시오.</translation>
    </message>
    <message>
        <source>A video is already being recorded, so the timed clip was not started.</source>
        <translation>이미 비디오를 녹화 중이므로 예약된 클립을 시작하지 않았습니다.</translation>
    </message>
    <message>
        <source>These files are not pictures this program can read and were not imported:
%1</source>
        <translation>다음 파일은 이 프로그램이 읽을 수 있는 그림이 아니어서 가져오지 않았습니다:
%1</translation>
    </message>
    <message>
        <source>These pictures could not be copied into the photo folder %1:
%2</source>
        <translation>다음 그림을 사진 폴더 %1에 복사할 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>사진에는 최대 %1의 배율만 저장할 수 있습니다. 배율 %2은(는) 적용되지 않았습니다.</translation>
    </message>
    <message>
        <source>Photo saved: %1</source>
        <translation>사진 저장됨: %1</translation>
    </message>
    <message>
        <source>Recording %1 - %2</source>
        <translation>녹화 중 %1 - %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Current folder: %1</source>
        <translation>현재 폴더: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be opened as a video or a picture.</source>
        <translation>파일 %1을(를) 동영상이나 사진으로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>소스: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Camera Controls…</source>
        <translation>카메라 설정…</translation>
    </message>
    <message>
        <source>%1 could not be opened: you are not allowed to use the camera.
Add your user to the &quot;video&quot; group (sudo adduser $USER video), then log in again.</source>
        <translation>%1을(를) 열 수 없습니다: 카메라를 사용할 권한이 없습니다.
사용자를 &quot;video&quot; 그룹에 추가한 다음(sudo adduser $USER video) 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>%1 could not be opened: another program is using it.
Close that program; the picture appears here by itself.</source>
        <translation>%1을(를) 열 수 없습니다: 다른 프로그램에서 사용 중입니다.
해당 프로그램을 닫으면 화면이 자동으로 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is no longer connected.
Plug it in again; the picture appears here by itself.</source>
        <translation>%1을(를) 열 수 없습니다: 더 이상 연결되어 있지 않습니다.
다시 연결하면 화면이 자동으로 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>카메라를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Stop the recording before choosing another camera.</source>
        <translation>다른 카메라를 선택하기 전에 녹화를 중지하십시오.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>눈금 막대</translation>
    </message>
    <message>
        <source>Show in Live View</source>
        <translation>실시간 화면에 표시</translation>
    </message>
    <message>
        <source>Burn into Photos</source>
        <translation>사진에 새기기</translation>
    </message>
    <message>
        <source>Named calibrations</source>
        <translation>이름 있는 보정</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>이름 있는 보정</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives the camera&apos;s picture a magnification of %2, which a photo cannot carry (1 to %3). It was not applied.</source>
        <translation>보정 &quot;%1&quot;은(는) 카메라 영상에 %2 배율을 주며, 이는 사진에 저장할 수 없습니다(1~%3). 적용하지 않았습니다.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to the camera&apos;s %3 pixels: magnification %4.</source>
        <translation>보정 &quot;%1&quot;은(는) 너비 %2 픽셀에서 만들어졌습니다. 카메라의 %3 픽셀로 환산: 배율 %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>보정 &quot;%1&quot; 적용됨: 배율 %2.</translation>
    </message>
    <message>
        <source>Making thumbnails: %1 of %2</source>
        <translation>썸네일 만드는 중: %1/%2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full: default settings are used in place of what is unreadable or out of range. The file is left as it is until you change a setting.</source>
        <translation>설정 파일 %1을(를) 모두 읽을 수 없습니다. 읽을 수 없거나 범위를 벗어난 설정에는 기본값을 사용합니다. 설정을 변경할 때까지 파일은 그대로 둡니다.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1 (a folder in its place, a full disk or no permission).</source>
        <translation>설정을 %1에 저장할 수 없습니다(그 자리에 폴더가 있거나, 디스크가 가득 찼거나, 권한이 없습니다).</translation>
    </message>
    <message>
        <source>Photo saved: %1. The photo folder %2 did not exist and was made.</source>
        <translation>사진을 저장했습니다: %1. 사진 폴더 %2이(가) 없어서 만들었습니다.</translation>
    </message>
    <message>
        <source>The video folder %1 did not exist and was made.</source>
        <translation>동영상 폴더 %1이(가) 없어서 만들었습니다.</translation>
    </message>
    <message>
        <source>The photo folder %1 did not exist and was made.</source>
        <translation>사진 폴더 %1이(가) 없어서 만들었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) or video(s) missing from the library were found in the media folders and listed again.</source>
        <translation>
            <numerusform>라이브러리에 없던 사진 또는 동영상 %n개를 미디어 폴더에서 찾아 다시 등록했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n library entries are offline because their files cannot be found: %1</source>
        <translation>
            <numerusform>라이브러리 항목 %n개는 파일을 찾을 수 없어 오프라인입니다: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read. Default settings are used, and they cannot be saved until it is removed.</source>
        <translation>설정 파일 %1은(는) 일반 파일이 아니어서 읽지 않았습니다. 기본 설정을 사용하며, 이 파일을 제거하기 전에는 설정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file and was not read; it was moved aside to %2. Default settings are used.</source>
        <translation>설정 파일 %1은(는) 일반 파일이 아니어서 읽지 않고 %2(으)로 옮겨 두었습니다. 기본 설정을 사용합니다.</translation>
    </message>
    <message>
        <source>The video&apos;s snapshot %1 could not be saved: %2</source>
        <translation>동영상 스냅샷 %1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The recording %1 stopped early:
%2
The video keeps what was recorded until then.</source>
        <translation>녹화 %1이(가) 도중에 중지되었습니다:
%2
그때까지 녹화된 내용은 동영상에 남아 있습니다.</translation>
    </message>
    <message>
        <source>The video could not be recorded to
%1
%2</source>
        <translation>다음 위치에 동영상을 녹화할 수 없습니다
%1
%2</translation>
    </message>
    <message>
        <source>Recording %1 · %2 fps - %3</source>
        <translation>녹화 중 %1 · %2 fps - %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a magnification. Type a number from 1 to %2, for example 40 or 12.5.</source>
        <translation>&quot;%1&quot;은(는) 배율이 아닙니다. 1에서 %2 사이의 숫자를 입력하십시오(예: 40 또는 12.5).</translation>
    </message>
</context>
<context>
    <name>MeasurementResults</name>
    <message>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>꺾은선</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>원(지름)</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>원(반지름)</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>지름</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반지름</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>둘레</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>The picture&apos;s magnification: none is known.</extracomment>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>measured</source>
        <extracomment>The picture&apos;s magnification: found on this picture against an object of known size.</extracomment>
        <translation>측정됨</translation>
    </message>
    <message>
        <source>calibrated</source>
        <extracomment>The picture&apos;s magnification: stated by its file or set by the user.</extracomment>
        <translation>보정됨</translation>
    </message>
    <message>
        <source>Magnification Source</source>
        <translation>배율 출처</translation>
    </message>
    <message>
        <source>Area Unit</source>
        <translation>면적 단위</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>간격(초):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>녹화 시간(초):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>총 개수:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>촬영 개수:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>시작 시간은 현재 시스템 시간보다 늦어야 합니다!</translation>
    </message>
</context>
<context>
    <name>NameCalibrationDialog</name>
    <message>
        <source>Save as named calibration</source>
        <translation>이름 있는 보정으로 저장</translation>
    </message>
    <message>
        <source>for example: Objective 40×</source>
        <translation>예: 대물렌즈 40×</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>메모:</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>실선</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>파선</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>점선</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>일점 쇄선</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>이점 쇄선</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>선 두께</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>파일 %1에 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>사진 제거</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>선택한 사진을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Movies (*.mp4)</source>
        <translation>동영상 (*.mp4)</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged and could not be kept aside; only the entries that could be read are shown.</source>
        <translation>라이브러리 카탈로그 %1이(가) 손상되었고 따로 보관할 수 없습니다. 읽을 수 있는 항목만 표시합니다.</translation>
    </message>
    <message>
        <source>The library catalog %1 is damaged; only the entries that could be read are shown. The damaged file was kept as %2.</source>
        <translation>라이브러리 카탈로그 %1이(가) 손상되었습니다. 읽을 수 있는 항목만 표시합니다. 손상된 파일은 %2(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>The video %1 no longer exists.</source>
        <translation>비디오 %1이(가) 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>Move all %1 files of this list to the trash?</source>
        <translation>이 목록의 파일 %1개를 모두 휴지통으로 옮기시겠습니까?</translation>
    </message>
    <message>
        <source>%1 cannot be moved to the trash.
Delete it and the other files that cannot be moved for good? They cannot be restored.</source>
        <translation>%1을(를) 휴지통으로 옮길 수 없습니다.
이 파일과 옮길 수 없는 다른 파일을 영구히 삭제하시겠습니까? 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>These files could not be deleted and stay in the list:
%1</source>
        <translation>다음 파일을 삭제할 수 없어 목록에 남습니다:
%1</translation>
    </message>
    <message>
        <source>Focus Stack</source>
        <translation>초점 스태킹</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>스티칭</translation>
    </message>
    <message>
        <source>Stitch Without Cropping</source>
        <translation>자르지 않고 스티칭</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
    <message>
        <source>A file named %1 already exists in %2.
Replace it, keep both files, or skip this one?</source>
        <translation>%2에 %1(이)라는 파일이 이미 있습니다.
바꾸시겠습니까, 둘 다 유지하시겠습니까, 아니면 이 파일을 건너뛰시겠습니까?</translation>
    </message>
    <message>
        <source>Offline: %1 cannot be found. The entry comes back when the file does.</source>
        <translation>오프라인: %1을(를) 찾을 수 없습니다. 파일이 돌아오면 항목도 돌아옵니다.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read; it was moved aside to %2. The library starts empty.</source>
        <translation>라이브러리 카탈로그 %1은(는) 일반 파일이 아니어서 읽지 않고 %2(으)로 옮겨 두었습니다. 라이브러리는 빈 상태로 시작합니다.</translation>
    </message>
    <message>
        <source>The library catalog %1 is not a regular file and was not read. The library starts empty.</source>
        <translation>라이브러리 카탈로그 %1은(는) 일반 파일이 아니어서 읽지 않았습니다. 라이브러리는 빈 상태로 시작합니다.</translation>
    </message>
    <message>
        <source>These entries are missing or not pictures or videos, and were not saved:
%1</source>
        <translation>다음 항목은 없거나 그림 또는 동영상이 아니어서 저장하지 않았습니다:
%1</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1</source>
        <translation>다음 파일을 저장할 수 없었습니다:
%1</translation>
    </message>
    <message>
        <source>%1 is missing or not a picture or video, and was not saved.</source>
        <translation>%1은(는) 없거나 그림 또는 동영상이 아니어서 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 could not be saved as %2: %3</source>
        <translation>%1을(를) %2(으)로 저장할 수 없었습니다: %3</translation>
    </message>
    <message>
        <source>Incomplete recording: %1 ended early. It plays up to its last complete part.</source>
        <translation>불완전한 녹화: %1이(가) 도중에 끝났습니다. 마지막 완전한 부분까지 재생됩니다.</translation>
    </message>
    <message>
        <source>%1
(incomplete)</source>
        <translation>%1
(불완전)</translation>
    </message>
</context>
<context>
    <name>PhotoViewDialogs</name>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>둘 다 유지</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>모두에 적용</translation>
    </message>
</context>
<context>
    <name>PictureGate</name>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1은(는) 일반 파일이 아니므로 이미지로 열지 않습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1을(를) 이미지로 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is too small: %2 x %3 pixels, less than %4 pixels on a side.</source>
        <translation>%1이(가) 너무 작습니다: %2 x %3 픽셀, 한 변이 %4 픽셀 미만입니다.</translation>
    </message>
    <message>
        <source>%1 is too large: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1이(가) 너무 큽니다: %2 x %3 픽셀, %4 메가픽셀을 넘습니다.</translation>
    </message>
    <message>
        <source>%1 is cut short or damaged.</source>
        <translation>%1이(가) 잘렸거나 손상되었습니다.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>서비스를 사용할 수 없음</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer 개체에 유효한 서비스가 없습니다.
미디어 서비스 플러그인이 설치되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>재생 중단됨</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>버퍼링 %4%</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>재생 속도</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>소리 켜기</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
</context>
<context>
    <name>PreviewDialogs</name>
    <message>
        <source>Magnification Unknown</source>
        <translation>배율 알 수 없음</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown, so its lengths are shown in pixels. To measure in %1, calibrate the picture on something of known length or type its magnification.</source>
        <translation>이 이미지의 배율을 알 수 없으므로 길이가 픽셀로 표시됩니다. %1(으)로 측정하려면 길이를 아는 물체로 이미지를 보정하거나 배율을 입력하십시오.</translation>
    </message>
    <message>
        <source>Calibrate…</source>
        <translation>보정…</translation>
    </message>
    <message>
        <source>Type magnification…</source>
        <translation>배율 입력…</translation>
    </message>
</context>
<context>
    <name>PreviewToolBar</name>
    <message>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>자유 곡선</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>임의 각도 선</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>연속선</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>원(반지름)</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>원(지름)</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>세 점 각도</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>배율: </translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>선 속성</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>선 색</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>텍스트 속성</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>글꼴 선택</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>텍스트 색</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>단위 설정</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>배율 설정</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>이미지 배율 설정</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>캡처 배율 설정</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>배율 초기화</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>이미지 배율 초기화</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>캡처 배율 초기화</translation>
    </message>
    <message>
        <source>Named Calibrations</source>
        <translation>이름 있는 보정</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>이미지 배율 설정</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>캡처 배율 설정</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>이미지 미리 보기</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>미리 보기 크기 조정</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>파일 복사</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1. %2 was not applied.</source>
        <translation>이 이미지의 파일에는 최대 %1의 배율만 저장할 수 있습니다. 배율 %2은(는) 적용되지 않았습니다.</translation>
    </message>
    <message>
        <source>Photos can store a magnification of at most %1. %2 was not applied.</source>
        <translation>사진에는 최대 %1의 배율만 저장할 수 있습니다. 배율 %2은(는) 적용되지 않았습니다.</translation>
    </message>
    <message>
        <source>This picture&apos;s file can store a magnification of at most %1.</source>
        <translation>이 이미지의 파일에는 최대 %1의 배율만 저장할 수 있습니다.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1에 저장했습니다</translation>
    </message>
    <message>
        <source>The picture could not be saved to
%1
%2</source>
        <translation>그림을 저장할 수 없습니다
%1
%2</translation>
    </message>
    <message>
        <source>This file type cannot be written.</source>
        <translation>이 파일 형식은 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>그림을 클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>File copied to the clipboard</source>
        <translation>파일을 클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>Calibration needs a length unit: a length in pixels says nothing about the size of the object. Choose mm, cm or inch in the Unit menu first.</source>
        <translation>보정하려면 길이 단위가 필요합니다. 픽셀 단위의 길이로는 물체의 크기를 알 수 없습니다. 먼저 단위 메뉴에서 mm, cm 또는 inch를 선택하십시오.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1, %2 px (%3, %4)  RGB %5, %6, %7</source>
        <translation>%1, %2 px (%3, %4)  RGB %5, %6, %7</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>눈금 막대</translation>
    </message>
    <message>
        <source>Scale Bar Position</source>
        <translation>눈금 막대 위치</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Label Below the Bar</source>
        <translation>막대 아래에 레이블</translation>
    </message>
    <message>
        <source>Results Table</source>
        <translation>결과 표</translation>
    </message>
    <message>
        <source>Export Results…</source>
        <translation>결과 내보내기…</translation>
    </message>
    <message>
        <source>Copy Results</source>
        <translation>결과 복사</translation>
    </message>
    <message>
        <source>No scale bar: the picture&apos;s magnification is unknown. Calibrate the picture or set its magnification first.</source>
        <translation>눈금 막대 없음: 그림의 배율을 알 수 없습니다. 먼저 그림을 보정하거나 배율을 설정하십시오.</translation>
    </message>
    <message>
        <source>The picture has a scale bar already.</source>
        <translation>그림에 이미 눈금 막대가 있습니다.</translation>
    </message>
    <message>
        <source>Scale bar of %1 added.</source>
        <translation>%1 눈금 막대를 추가했습니다.</translation>
    </message>
    <message>
        <source>The scale bar is hidden while the picture&apos;s magnification is unknown.</source>
        <translation>그림의 배율을 알 수 없는 동안 눈금 막대는 숨겨집니다.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; gives this picture a magnification below 1 (%2); it was not applied.</source>
        <translation>보정 &quot;%1&quot;은(는) 이 그림에 1보다 작은 배율(%2)을 주므로 적용하지 않았습니다.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; was made at %2 pixels wide; scaled to this picture&apos;s %3 pixels: magnification %4.</source>
        <translation>보정 &quot;%1&quot;은(는) 너비 %2 픽셀에서 만들어졌습니다. 이 그림의 %3 픽셀로 환산: 배율 %4.</translation>
    </message>
    <message>
        <source>Calibration &quot;%1&quot; applied: magnification %2.</source>
        <translation>보정 &quot;%1&quot; 적용됨: 배율 %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>%1 files cannot store the picture&apos;s magnification.</source>
        <translation>%1 파일에는 이미지의 배율을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 files can store a magnification of at most %2; this picture&apos;s is %3.</source>
        <translation>%1 파일에는 최대 %2의 배율만 저장할 수 있습니다. 이 이미지의 배율은 %3입니다.</translation>
    </message>
    <message>
        <source>Formats that keep it: %1.</source>
        <translation>배율을 유지하는 형식: %1.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~%1)</source>
        <translation>정확한 배율을 입력하십시오. 그렇지 않으면 측정값이 정확하지 않습니다!

 배율 설정:(1.00~%1)</translation>
    </message>
    <message>
        <source>The magnification of this picture is unknown. Calibrate it or set its magnification to measure in %1.</source>
        <translation>이 이미지의 배율을 알 수 없습니다. %1(으)로 측정하려면 보정하거나 배율을 설정하십시오.</translation>
    </message>
    <message>
        <source>Uncalibrated: lengths in pixels</source>
        <translation>보정되지 않음: 길이는 픽셀 단위</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Kestrova Pro</source>
        <translation>Kestrova Pro</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>이미지가 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ResultsDock</name>
    <message>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Measurements made on the picture are listed here.</source>
        <translation>그림에서 한 측정이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Std Dev</source>
        <translation>표준 편차</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV 내보내기…</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>표 복사</translation>
    </message>
    <message>
        <source>CSV, comma-separated (*.csv)</source>
        <translation>CSV, 쉼표로 구분 (*.csv)</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>결과 내보내기</translation>
    </message>
    <message>
        <source>Results saved to %1</source>
        <translation>결과를 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>The results could not be saved to
%1
%2</source>
        <translation>결과를 저장할 수 없습니다:
%1
%2</translation>
    </message>
    <message>
        <source>Results copied to the clipboard</source>
        <translation>결과를 클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>소수점 쉼표</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>소수점 마침표</translation>
    </message>
    <message>
        <source>CSV, semicolon, %1 (%2) (*.csv)</source>
        <extracomment>%1 is &quot;decimal comma&quot; or &quot;decimal point&quot;, %2 the language&apos;s own name (&quot;Deutsch&quot;).</extracomment>
        <translation>CSV, 세미콜론, %1 (%2) (*.csv)</translation>
    </message>
</context>
<context>
    <name>SafePicture</name>
    <message>
        <source>%1 does not exist any more.</source>
        <translation>%1이(가) 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not a regular file and is not opened as a picture.</source>
        <translation>%1은(는) 일반 파일이 아니므로 그림으로 열지 않습니다.</translation>
    </message>
    <message>
        <source>%1 is empty, damaged or not a picture this program can read.</source>
        <translation>%1은(는) 비어 있거나 손상되었거나 이 프로그램이 읽을 수 있는 그림이 아닙니다.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2 x %3 pixels, more than %4 megapixels.</source>
        <translation>%1은(는) 너무 커서 표시할 수 없습니다: %2 x %3 픽셀로 %4 메가픽셀을 넘습니다.</translation>
    </message>
    <message>
        <source>%1 is cut short; only part of the picture can be shown.</source>
        <translation>%1이(가) 중간에 잘려 있어 그림의 일부만 표시할 수 있습니다.</translation>
    </message>
</context>
</TS>
